// The printer module: the default printer on Qt. A job keeps its lines until its end and
// only then paints them: Qt cannot take back what a painter has drawn on a printer
// (QPrinter::abort does nothing for CUPS and PDF output), so an abort has only to forget them.
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "platform/failure.h"
#include "platform/qt/qt_printer_module.h"

namespace {

using platform::ErrorCode;

// A failure inside the module; its code is what the call gives back.
struct PrintError {
    ErrorCode code;
};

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

std::string& DocName() {
    static std::string name;
    return name;
}

std::unique_ptr<QPrinter> DefaultPrinter() {
    if (!PdfPath().empty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(PdfPath()));
        return printer;
    }
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw PrintError{ErrorCode::PrinterUnavailable};
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Qt's own default page size does not follow the queue's.
    if (info.defaultPageSize().isValid()) printer->setPageSize(info.defaultPageSize());
    if (!printer->isValid()) throw PrintError{ErrorCode::PrinterUnavailable};
    return printer;
}

// The job of this call: the first call of a job opens it.
Job& OpenJob() {
    std::optional<Job>& job = CurrentJob();
    if (job) return *job;
    Job fresh;
    fresh.printer = DefaultPrinter();
    fresh.printer->setDocName(QString::fromStdString(DocName()));
    fresh.deviceWidth = fresh.printer->width();
    fresh.deviceHeight = fresh.printer->height();
    if (fresh.deviceWidth <= 0 || fresh.deviceHeight <= 0) throw PrintError{ErrorCode::PrinterUnavailable};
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
    if (!painter.begin(job.printer.get())) throw PrintError{ErrorCode::PrinterUnavailable};
    int page = 0;
    for (const Line& line : job.lines) {
        for (; page < line.page; ++page) {
            if (!job.printer->newPage()) throw PrintError{ErrorCode::PrinterUnavailable};
        }
        QFont font = PrinterFont(job, line.bold);
        painter.setFont(font);
        QPointF baseline = line.topLeft + QPointF(0, QFontMetricsF(font, job.printer.get()).ascent());
        painter.drawText(baseline, line.text);
    }
    if (!painter.end()) throw PrintError{ErrorCode::PrinterUnavailable};
}

// Runs one call, turning its failure into the number the call gives back.
template <typename Call>
int Guarded(Call call) {
    try {
        call();
        return 0;
    } catch (const PrintError& e) {
        return static_cast<int>(e.code);
    } catch (const std::bad_alloc&) {
        return static_cast<int>(ErrorCode::OutOfMemory);
    } catch (...) {
        return static_cast<int>(ErrorCode::Unexpected);
    }
}

int Scale(double left, double top, double width, double height) {
    return Guarded([&] {
        if (width == 0 || height == 0) throw PrintError{ErrorCode::Overflow};
        Job& job = OpenJob();
        job.left = left;
        job.top = top;
        job.width = width;
        job.height = height;
    });
}

int SetBold(int bold) {
    return Guarded([&] { OpenJob().bold = bold != 0; });
}

int SetPosition(double x, double y) {
    return Guarded([&] {
        Job& job = OpenJob();
        job.x = x;
        job.y = y;
    });
}

int PrintLine(const char* text, long length) {
    return Guarded([&] {
        Job& job = OpenJob();
        double lineHeight =
            QFontMetricsF(PrinterFont(job, job.bold), job.printer.get()).lineSpacing() * job.height / job.deviceHeight;
        // A line that would run past the bottom edge goes onto a new page, at the origin's
        // height, where the first page began.
        if (job.pageUsed && job.y + lineHeight > job.top + job.height) {
            ++job.page;
            job.y = 0;
        }
        if (length > 0)
            job.lines.push_back({job.page, ToDevice(job, job.x, job.y), QString::fromUtf8(text, length), job.bold});
        job.pageUsed = true;
        job.x = 0;
        job.y += lineHeight;
    });
}

int EndDoc() {
    return Guarded([] {
        OpenJob();
        Job job = std::move(*CurrentJob());
        CurrentJob().reset();
        Paint(job);
    });
}

void Abort() { CurrentJob().reset(); }

void PrintToPdfForTests(const char* path) {
    try {
        PdfPath() = path;
    } catch (...) {
        // Out of memory in a test: its next job fails in its own way.
    }
}

void SetDocName(const char* name) {
    try {
        DocName() = name;
    } catch (...) {
        // Out of memory: the job keeps the name it had.
    }
}

const QuirbelPrinterModule kModule = {Scale, SetBold, SetPosition, PrintLine, EndDoc, Abort, PrintToPdfForTests,
                                      SetDocName};

}  // namespace

extern "C" const QuirbelPrinterModule* quirbel_printer_module(int version) {
    return version == platform::qt::kPrinterModuleVersion ? &kModule : nullptr;
}
