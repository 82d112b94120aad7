/* The mean processor time (user + system) of whole processes, start to
 * exit, as the kernel accounts each finished child (wait4's rusage).
 *
 *   process_time RUNS COMMAND [ARG ...] [-- COMMAND [ARG ...]] ...
 *
 * Runs every command RUNS times after one warm-up run each, in turn (A B A
 * B ...) so that a drift of the machine's speed falls on all of them alike,
 * with standard input, output and error on /dev/null.
 * Prints one line a command: its mean user + system milliseconds, and from
 * the second on the ratio to the first. Exit status 1 when a command could
 * not be run or did not exit with status 0. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

enum { kMaxCommands = 16 };

static double seconds(struct timeval t) { return (double)t.tv_sec + (double)t.tv_usec / 1e6; }

/* Runs argv once; its user + system seconds, or a negative value when it
 * failed. */
static double runOnce(char** argv) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    if (null < 0 || dup2(null, 0) < 0 || dup2(null, 1) < 0 || dup2(null, 2) < 0) _exit(126);
    execvp(argv[0], argv);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) != child) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: process_time RUNS COMMAND [ARG ...] [-- COMMAND [ARG ...]] ...\n");
    return 2;
  }
  const long runs = strtol(argv[1], NULL, 10);
  if (runs < 1) {
    fprintf(stderr, "process_time: RUNS must be a positive count\n");
    return 2;
  }
  char** commands[kMaxCommands];
  int count = 0;
  commands[count++] = argv + 2;
  for (int i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "--") != 0) continue;
    argv[i] = NULL;
    if (i + 1 < argc) {
      if (count == kMaxCommands) {
        fprintf(stderr, "process_time: at most %d commands\n", kMaxCommands);
        return 2;
      }
      commands[count++] = argv + i + 1;
    }
  }
  double total[kMaxCommands] = {0};
  for (long run = -1; run < runs; ++run) {
    for (int c = 0; c < count; ++c) {
      const double t = runOnce(commands[c]);
      if (t < 0) {
        fprintf(stderr, "process_time: %s failed\n", commands[c][0]);
        return 1;
      }
      if (run >= 0) total[c] += t;
    }
  }
  for (int c = 0; c < count; ++c) {
    const double ms = total[c] / (double)runs * 1e3;
    printf("%.3f ms", ms);
    if (c > 0) printf("  %.2f times the first", ms / (total[0] / (double)runs * 1e3));
    printf("  ");
    for (char** word = commands[c]; *word; ++word) printf("%s%s", word == commands[c] ? "" : " ", *word);
    printf("\n");
  }
  return 0;
}
