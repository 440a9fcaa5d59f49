// The default printer on Qt.
#include "platform/failure.h"
#include "platform/platform.h"

namespace platform {

void PrinterScale(double, double, double, double) { throw Failure(ErrorCode::PrinterUnavailable); }
void PrinterSetBold(bool) { throw Failure(ErrorCode::PrinterUnavailable); }
void PrinterSetPosition(double, double) { throw Failure(ErrorCode::PrinterUnavailable); }
void PrinterPrintLine(const std::string&) { throw Failure(ErrorCode::PrinterUnavailable); }
void PrinterEndDoc() { throw Failure(ErrorCode::PrinterUnavailable); }
void PrinterAbort() {}

}  // namespace platform
