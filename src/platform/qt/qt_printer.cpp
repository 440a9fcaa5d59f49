// The printer module: the default printer on Qt. A job keeps its lines until its end and
// only then paints them, into a PDF file of its own laid out as the queue's pages; only a
// document painted whole is sent to the queue, as one job, and a job whose sending fails is
// cancelled. So a failure at any step leaves nothing in the queue: Qt's own printing to a
// queue sends whatever was painted once the painter ends, and cannot take it back.
//
// The test build of the module (QUIRBEL_PRINT_TEST_BUILD) can write its documents to a PDF
// file in place of the queue, and fail at a given call to the printer; the module the program
// ships has neither.
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cups/cups.h>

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
    std::unique_ptr<QPrinter> printer;  // writes a PDF file, laid out as the queue's pages
    QString queue;                      // empty: the test build's PDF file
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

#ifdef QUIRBEL_PRINT_TEST_BUILD
// The test build's settings, read at the start of each job: QUIRBEL_TEST_PRINT_PDF names a
// PDF file to write in place of the queue; QUIRBEL_TEST_PRINT_FAIL_AT is a list of numbers,
// one a job, counted from the list's last change: the job fails at its call of that number
// to the printer (see Check; 0, or past the list's end, none).
int failAt = 0, calls = 0;
QString TestPdf() { return qEnvironmentVariable("QUIRBEL_TEST_PRINT_PDF"); }
void StartCounting() {
    static QByteArray list;
    static int jobs = 0;
    const QByteArray now = qgetenv("QUIRBEL_TEST_PRINT_FAIL_AT");
    if (now != list) {
        list = now;
        jobs = 0;
    }
    const QList<QByteArray> numbers = list.split(',');
    failAt = jobs < numbers.size() ? numbers[jobs].toInt() : 0;
    ++jobs;
    calls = 0;
}
bool Fails() { return ++calls == failAt; }
#else
QString TestPdf() { return {}; }
void StartCounting() {}
constexpr bool Fails() { return false; }
#endif

// Each call to the printer (Qt's painting, the queue's requests) goes through here.
void Check(bool ok) {
    if (Fails() || !ok) throw PrintError{ErrorCode::PrinterUnavailable};
}

std::string& DocName() {
    static std::string name;
    return name;
}

std::unique_ptr<QPrinter> PdfWriter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

// A PDF writer with the default queue's pages (size and printable area), and the queue.
std::unique_ptr<QPrinter> DefaultPrinter(QString& queue) {
    if (!TestPdf().isEmpty()) return PdfWriter();
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    Check(!info.isNull());
    QPrinter native(info, QPrinter::HighResolution);
    // Qt's own default page size does not follow the queue's.
    if (info.defaultPageSize().isValid()) native.setPageSize(info.defaultPageSize());
    Check(native.isValid());
    auto printer = PdfWriter();
    printer->setPageLayout(native.pageLayout());
    queue = info.printerName();
    return printer;
}

// The job of this call: the first call of a job opens it.
Job& OpenJob() {
    std::optional<Job>& job = CurrentJob();
    if (job) return *job;
    StartCounting();
    Job fresh;
    fresh.printer = DefaultPrinter(fresh.queue);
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

// Paints the kept lines, page by page, into the job's PDF file. A failure may leave the file
// partly written; it is never sent.
void Paint(Job& job, const QString& file) {
    job.printer->setOutputFileName(file);
    QPainter painter;
    Check(painter.begin(job.printer.get()));
    int page = 0;
    for (const Line& line : job.lines) {
        for (; page < line.page; ++page) Check(job.printer->newPage());
        QFont font = PrinterFont(job, line.bold);
        painter.setFont(font);
        QPointF baseline = line.topLeft + QPointF(0, QFontMetricsF(font, job.printer.get()).ascent());
        painter.drawText(baseline, line.text);
    }
    Check(painter.end());
}

// Sends a whole PDF file to the queue as one job; a job that cannot be sent whole is cancelled.
void Send(const QString& queueName, const QString& title, QFile& pdf) {
    const QByteArray queue = queueName.toUtf8(), name = title.toUtf8();
    std::unique_ptr<http_t, decltype(&httpClose)> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr), &httpClose);
    Check(http != nullptr);
    int id = 0;
    try {
        id = cupsCreateJob(http.get(), queue.constData(), name.constData(), 0, nullptr);
        Check(id != 0);
        Check(cupsStartDocument(http.get(), queue.constData(), id, name.constData(), CUPS_FORMAT_PDF, 1) ==
              HTTP_STATUS_CONTINUE);
        Check(pdf.open(QIODevice::ReadOnly));
        char buffer[65536];
        for (qint64 n; (n = pdf.read(buffer, sizeof buffer)) != 0;) {
            Check(n > 0);
            Check(cupsWriteRequestData(http.get(), buffer, static_cast<size_t>(n)) == HTTP_STATUS_CONTINUE);
        }
        Check(cupsFinishDocument(http.get(), queue.constData()) == IPP_STATUS_OK);
    } catch (...) {
        // The request left half sent ends with its connection; the job goes with it.
        http.reset();
        if (id != 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), id, 0);
        throw;
    }
}

// Paints the job and hands the document over whole: to the queue, or in the test build as
// the PDF file named for it, which appears only once it is complete.
void Finish(Job& job) {
    QTemporaryFile file(QDir::tempPath() + "/quirbel-print-XXXXXX.pdf");
    Check(file.open());
    file.close();
    Paint(job, file.fileName());
    if (job.queue.isEmpty()) {
        QFile::remove(TestPdf());
        Check(file.rename(TestPdf()));
        file.setAutoRemove(false);
    } else {
        Send(job.queue, job.printer->docName(), file);
    }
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
        Finish(job);
    });
}

void Abort() { CurrentJob().reset(); }

void SetDocName(const char* name) {
    try {
        DocName() = name;
    } catch (...) {
        // Out of memory: the job keeps the name it had.
    }
}

const QuirbelPrinterModule kModule = {Scale, SetBold, SetPosition, PrintLine, EndDoc, Abort, SetDocName};

}  // namespace

extern "C" const QuirbelPrinterModule* quirbel_printer_module(int version) {
    return version == platform::qt::kPrinterModuleVersion ? &kModule : nullptr;
}
