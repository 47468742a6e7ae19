#include "platform/PlayerReports.h"


namespace Zem {
namespace PlayerReports {

}  // namespace PlayerReports
}  // namespace Zem
