/* The yardstick of a batch command's start: the least a dynamically linked
 * C program costs to start, print one line and exit. */
#include <stdio.h>

int main(void) {
  puts("hello");
  return 0;
}
