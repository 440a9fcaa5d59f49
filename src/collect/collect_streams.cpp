// The command run with streams for its output and messages (as the tests read them).
#include <ostream>

#include "collect/collect.h"

namespace collect {
namespace {

class StreamSink final : public Sink {
public:
    explicit StreamSink(std::ostream& to) : to_(to) {}
    void Put(std::string_view text) override { to_.write(text.data(), static_cast<std::streamsize>(text.size())); }

private:
    std::ostream& to_;
};

}  // namespace

int Collect(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    StreamSink outSink(out), errSink(err);
    return Collect(args, outSink, errSink);
}

}  // namespace collect
