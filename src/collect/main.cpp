// quirbel-collect's entry point: the arguments to Collect, its status to the shell.
#include <iostream>
#include <string>
#include <vector>

#include "collect/collect.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return collect::Collect(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
