/*
 * Hands the command line to `playGame` and returns its result as the exit code.
 */
#include "platform/app/program.h"

int main(int argumentCount, char** arguments) { return vetla::playGame(argumentCount, arguments); }
