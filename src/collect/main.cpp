// quirbel-collect's entry point: the arguments to Collect, its status to the shell.
#include <unistd.h>

#include <string>
#include <vector>

#include "collect/collect.h"
#include "collect/output.h"

int main(int argc, char** argv) {
    collect::CleanUpOnSignals();
    collect::FileSink out(STDOUT_FILENO), err(STDERR_FILENO);
    return collect::Collect(std::vector<std::string>(argv + 1, argv + argc), out, err);
}
