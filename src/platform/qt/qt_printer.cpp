// The default printer on Qt. A job keeps its lines until PrinterEndDoc and only then
// paints them: Qt cannot take back what a painter has drawn on a printer (QPrinter::abort
// does nothing for CUPS and PDF output), so PrinterAbort has only to forget them.
#include "platform/qt/qt_printer.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <optional>
#include <vector>

#include "platform/ansi.h"
#include "platform/failure.h"
#include "platform/platform.h"

namespace platform {
namespace {

struct Line {
    int page;
    QPointF topLeft;  // device pixels from the printable area's top left
    QString text;
    bool bold;
};

struct Job {
    std::unique_ptr<QPrinter> printer;
    double deviceWidth = 0, deviceHeight = 0;  // the printable area, device pixels
    // The coordinate system: the printable area's left and top edges and its size in units.
    double left = 0, top = 0, width = 1, height = 1;
    double x = 0, y = 0;
    bool bold = false;
    int page = 0;
    bool pageUsed = false;
    std::vector<Line> lines;
};

std::optional<Job>& CurrentJob() {
    static std::optional<Job> job;
    return job;
}

std::string& PdfPath() {
    static std::string path;
    return path;
}

std::unique_ptr<QPrinter> DefaultPrinter() {
    if (!PdfPath().empty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(PdfPath()));
        return printer;
    }
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw Failure(ErrorCode::PrinterUnavailable);
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Qt's own default page size does not follow the queue's.
    if (info.defaultPageSize().isValid()) printer->setPageSize(info.defaultPageSize());
    if (!printer->isValid()) throw Failure(ErrorCode::PrinterUnavailable);
    return printer;
}

// The job of this call: the first call of a job opens it.
Job& OpenJob() {
    std::optional<Job>& job = CurrentJob();
    if (job) return *job;
    Job fresh;
    fresh.printer = DefaultPrinter();
    fresh.printer->setDocName("Quirbel");
    fresh.deviceWidth = fresh.printer->width();
    fresh.deviceHeight = fresh.printer->height();
    if (fresh.deviceWidth <= 0 || fresh.deviceHeight <= 0) throw Failure(ErrorCode::PrinterUnavailable);
    // Until the program sets its own, a unit is an inch.
    fresh.width = fresh.deviceWidth / fresh.printer->resolution();
    fresh.height = fresh.deviceHeight / fresh.printer->resolution();
    job = std::move(fresh);
    return *job;
}

// The printer's default font, sized for the printer's resolution, not the screen's.
QFont PrinterFont(const Job& job, bool bold) {
    QFont font(QGuiApplication::font(), job.printer.get());
    font.setBold(bold);
    return font;
}

QPointF ToDevice(const Job& job, double x, double y) {
    return {(x - job.left) * job.deviceWidth / job.width, (y - job.top) * job.deviceHeight / job.height};
}

// Paints the kept lines, page by page.
void Paint(Job& job) {
    QPainter painter;
    if (!painter.begin(job.printer.get())) throw Failure(ErrorCode::PrinterUnavailable);
    int page = 0;
    for (const Line& line : job.lines) {
        for (; page < line.page; ++page) {
            if (!job.printer->newPage()) throw Failure(ErrorCode::PrinterUnavailable);
        }
        QFont font = PrinterFont(job, line.bold);
        painter.setFont(font);
        QPointF baseline = line.topLeft + QPointF(0, QFontMetricsF(font, job.printer.get()).ascent());
        painter.drawText(baseline, line.text);
    }
    if (!painter.end()) throw Failure(ErrorCode::PrinterUnavailable);
}

}  // namespace

void PrinterScale(double left, double top, double width, double height) {
    if (width == 0 || height == 0) throw Failure(ErrorCode::Overflow);
    Job& job = OpenJob();
    job.left = left;
    job.top = top;
    job.width = width;
    job.height = height;
}

void PrinterSetBold(bool bold) { OpenJob().bold = bold; }

void PrinterSetPosition(double x, double y) {
    Job& job = OpenJob();
    job.x = x;
    job.y = y;
}

void PrinterPrintLine(const std::string& text) {
    Job& job = OpenJob();
    double lineHeight =
        QFontMetricsF(PrinterFont(job, job.bold), job.printer.get()).lineSpacing() * job.height / job.deviceHeight;
    // A line that would run past the bottom edge goes onto a new page, at the origin's
    // height, where the first page began.
    if (job.pageUsed && job.y + lineHeight > job.top + job.height) {
        ++job.page;
        job.y = 0;
    }
    if (!text.empty())
        job.lines.push_back(
            {job.page, ToDevice(job, job.x, job.y), QString::fromStdString(Utf8FromAnsi(text)), job.bold});
    job.pageUsed = true;
    job.x = 0;
    job.y += lineHeight;
}

void PrinterEndDoc() {
    OpenJob();
    Job job = std::move(*CurrentJob());
    CurrentJob().reset();
    Paint(job);
}

void PrinterAbort() { CurrentJob().reset(); }

namespace qt {

void PrintToPdfForTests(const std::string& path) { PdfPath() = path; }

}  // namespace qt
}  // namespace platform
