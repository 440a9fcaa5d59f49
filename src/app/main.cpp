// Quirbel: one joke at a time, with censorship by topic.
#include "app/startup.h"
#include "platform/platform.h"

int main(int argc, char** argv) { return platform::Run(argc, argv, app::Main); }
