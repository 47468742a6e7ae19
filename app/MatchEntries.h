#pragma once
// The native entries of the host's match transport (host class NativeInfo). They run on the
// frame thread, between frames; data from the transport comes from peers and is checked.

// A match was formed (taken only while the player is waiting for one).
void nativeOnStartMatch();
// One message from player `sender`. `length` is the host's byte count: at most `size` bytes
// of `data` are read, and a length of 0 or less drops the message.
void nativeReceiveData(const unsigned char* data, long size, long length, int sender);
// Player `id` left the match.
void nativeOnPlayerDisconnect(int id);
