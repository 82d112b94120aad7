#include "core/batch_result.h"

#include "core/failure.h"

namespace tunex {

FailureReport reportFailure(std::string context, const Failure& failure) {
  return {std::move(context), failure.operation()};
}

}  // namespace tunex
