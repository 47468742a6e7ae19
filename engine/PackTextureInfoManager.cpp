#include "engine/PackTextureInfoManager.h"

#include <tinyxml2.h>

#include <cctype>
#include <cstring>

#include "engine/EntityInfo.h"
#include "engine/services/Platform.h"

namespace Zem {

namespace {

// A numeric attribute that is missing (or not an integer) keeps the value read for the
// previous element of the same kind; before the first one that value is 0. A set whose
// width or height is not positive gets animations without frames, so nothing non-finite
// reaches the texture coordinates.
struct CarryOver {
    int setWidth = 0, setHeight = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

// More frames than any picture of the 16 MiB limit can hold side by side (2048 pixels wide
// at one pixel each) only come from a broken file.
const int kMaxFrames = 4096;

void readInt(tinyxml2::XMLElement const* e, const char* name, int& value) {
    int v = 0;
    if (e->QueryIntAttribute(name, &v) == tinyxml2::XML_SUCCESS) value = v;
}

std::string readString(tinyxml2::XMLElement const* e, const char* name) {
    const char* s = e->Attribute(name);
    return s ? s : "";
}

void registerSet(tinyxml2::XMLElement const* set, CarryOver& carry) {
    std::string setName = readString(set, "Name");
    std::string imageFile = readString(set, "Imagefile");
    readInt(set, "Width", carry.setWidth);
    readInt(set, "Height", carry.setHeight);
    const double W = carry.setWidth, H = carry.setHeight;
    const bool usable = carry.setWidth > 0 && carry.setHeight > 0;

    EntityInfo info;
    for (auto const* image = set->FirstChildElement("Image"); image; image = image->NextSiblingElement("Image")) {
        std::string name = readString(image, "Name");
        readInt(image, "XPos", carry.x);
        readInt(image, "YPos", carry.y);
        readInt(image, "Width", carry.w);
        readInt(image, "Height", carry.h);
        int n = 1;
        if (image->QueryIntAttribute("AnimNum", &n) != tinyxml2::XML_SUCCESS) n = 1;

        if (n > kMaxFrames) {
            logString(createStringFromFormat("image.xml: %s of %s has %d frames, kept %d", name.c_str(),
                                             setName.c_str(), n, kMaxFrames)
                          .c_str());
            n = kMaxFrames;
        }

        AnimationInfo anim;
        anim.texture = imageFile;
        // Sums in double: attribute values near the int range must not overflow.
        const double x = carry.x, y = carry.y, w = carry.w, h = carry.h;
        for (int i = 0; usable && i < n; ++i) {
            float left = static_cast<float>((x + i * w) / W);
            float right = static_cast<float>((x + (i + 1) * w) / W);
            float top = static_cast<float>(y / H);
            float bottom = static_cast<float>((y + h) / H);
            anim.frames.emplace_back(left, top, right, top, left, bottom, right, bottom);
        }
        info.addAnimationInfo(name, anim);
    }
    EntityInfoManager::getSingleton().addEntityInfo(setName, info);
}

// Each carriage return followed by a line feed, and each lone carriage return, becomes one
// line feed. Returns the new length.
std::size_t normaliseLineEnds(char* text, std::size_t length) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] == '\r') {
            text[out++] = '\n';
            if (i + 1 < length && text[i + 1] == '\n') ++i;
        } else {
            text[out++] = text[i];
        }
    }
    if (out < length) text[out] = '\0';
    return out;
}

// The next "<Imageset" element at or after `pos` (not the "<Imagesets" root around them).
std::size_t findSetStart(std::string const& text, std::size_t pos) {
    static const char kTag[] = "<Imageset";
    const std::size_t tagLength = sizeof kTag - 1;
    while ((pos = text.find(kTag, pos)) != std::string::npos) {
        char next = pos + tagLength < text.size() ? text[pos + tagLength] : '\0';
        if (next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next))) return pos;
        pos += tagLength;
    }
    return std::string::npos;
}

bool onlyBlanksAndComments(std::string const& text, std::size_t from, std::size_t to) {
    while (from < to) {
        if (std::isspace(static_cast<unsigned char>(text[from]))) {
            ++from;
        } else if (text.compare(from, 4, "<!--") == 0) {
            std::size_t end = text.find("-->", from + 4);
            if (end == std::string::npos || end + 3 > to) return false;
            from = end + 3;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

void PackTextureInfoManager::init() { create(); }

void PackTextureInfoManager::load() {
    unsigned long size = 0;
    unsigned char* data = getFileData("image.xml", "r", &size);
    if (!data || size == 0) {
        delete[] data;
        return;
    }
    loadFromText(reinterpret_cast<char*>(data), size);
    delete[] data;
}

void PackTextureInfoManager::loadFromText(char* text, std::size_t length) {
    if (!EntityInfoManager::getSingletonPtr() || !text) return;
    length = normaliseLineEnds(text, length);
    CarryOver carry;

    tinyxml2::XMLDocument doc;
    if (doc.Parse(text, length) == tinyxml2::XML_SUCCESS) {
        if (auto const* root = doc.RootElement())
            for (auto const* set = root->FirstChildElement("Imageset"); set; set = set->NextSiblingElement("Imageset"))
                registerSet(set, carry);
        return;
    }
    // TinyXML-2 keeps nothing of a document that fails to parse. Walk the sets one by one
    // instead, so that those before the faulty point are still registered; the walk ends at
    // the first set that does not parse or at anything but blanks and comments between sets.
    logString(createStringFromFormat("image.xml: %s at line %d", doc.ErrorName(), doc.ErrorLineNum()).c_str());
    std::string all(text, length);
    std::size_t pos = findSetStart(all, 0);
    while (pos != std::string::npos) {
        std::size_t close = all.find("</Imageset>", pos);
        std::size_t selfClose = all.find("/>", pos);
        std::size_t nextOpen = all.find('<', pos + 1);
        std::size_t end;
        if (selfClose != std::string::npos && selfClose < nextOpen)
            end = selfClose + 2;  // <Imageset .../> without images
        else if (close != std::string::npos)
            end = close + std::strlen("</Imageset>");
        else
            break;
        tinyxml2::XMLDocument piece;
        if (piece.Parse(all.c_str() + pos, end - pos) != tinyxml2::XML_SUCCESS || !piece.RootElement()) break;
        registerSet(piece.RootElement(), carry);
        pos = findSetStart(all, end);
        if (pos != std::string::npos && !onlyBlanksAndComments(all, end, pos)) break;
    }
}

}  // namespace Zem
