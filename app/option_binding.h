#pragma once
// How an option row is bound to one member of a command's request: the row
// names the member by its member pointers (a path into nested structs), the
// member's type chooses how the text is read (app/option_values.h), and the
// same path tells the table's test which member the option may change.

#include <stdexcept>
#include <type_traits>
#include <variant>

#include "app/option_table.h"
#include "app/option_values.h"

namespace tunex::binding {

template <class M>
struct MemberOwner;
template <class Owner, class M>
struct MemberOwner<M Owner::*> {
  using type = Owner;
};

// The member at the end of the path, in a request of a command whose
// request holds the path's first struct (itself or as one of its parts).
template <auto First, auto... Rest, class Owner>
auto& memberAt(Owner& owner) {
  return ((owner.*First).*....*Rest);
}

template <class Command, auto First>
inline constexpr bool kHolds =
    std::is_base_of_v<typename MemberOwner<decltype(First)>::type, Command>;

[[noreturn]] inline void unbound() {
  throw std::logic_error("an option row is bound to a member its command does not have");
}

// Applies `f` to the member of the path in the request `r` holds.
template <auto First, auto... Rest, class R, class F>
void withMember(R& r, F f) {
  std::visit(
      [&](auto& request) {
        using T = std::remove_cvref_t<decltype(request)>;
        using Owner = typename MemberOwner<decltype(First)>::type;
        if constexpr (kHolds<T, First>)
          f(memberAt<First, Rest...>(
              static_cast<std::conditional_t<std::is_const_v<R>, const Owner&, Owner&>>(request)));
        else
          unbound();
      },
      r);
}

template <auto First, auto... Rest>
bool onlyMemberDiffers(const Request& before, const Request& after) {
  if (before.index() != after.index()) return false;
  return std::visit(
      [&](const auto& b) {
        using T = std::remove_cvref_t<decltype(b)>;
        using Owner = typename MemberOwner<decltype(First)>::type;
        if constexpr (kHolds<T, First>) {
          const T& a = std::get<T>(after);
          const auto& changed = memberAt<First, Rest...>(static_cast<const Owner&>(a));
          if (memberAt<First, Rest...>(static_cast<const Owner&>(b)) == changed) return false;
          T expected = b;
          memberAt<First, Rest...>(static_cast<Owner&>(expected)) = changed;
          return expected == a;
        } else {
          return false;
        }
      },
      before);
}

// A row that reads its text into the member at the path, by the member's type.
template <auto First, auto... Rest>
constexpr OptionBinder member() {
  return {.read =
              [](Request& r, const OptionRow& row, const std::string& text) {
                withMember<First, Rest...>(r, [&](auto& m) { readInto(m, row, text); });
              },
          .onlyMemberDiffers = onlyMemberDiffers<First, Rest...>};
}

// A Choice row: the name, one of the row's choices, becomes the member's
// value through `named` (a core lookup that returns the value, an
// optional or a pointer).
template <auto named, auto First, auto... Rest>
constexpr OptionBinder choice() {
  return {.read =
              [](Request& r, const OptionRow& row, const std::string& text) {
                checkChoice(row, text);
                withMember<First, Rest...>(r, [&](auto& m) {
                  const auto value = named(text);
                  if constexpr (std::is_assignable_v<decltype(m), decltype(value)>)
                    m = value;
                  else
                    m = *value;
                });
              },
          .onlyMemberDiffers = onlyMemberDiffers<First, Rest...>};
}

template <class R>
Request replacement(Command c) {
  if constexpr (std::is_same_v<R, HelpRequest>)
    return HelpRequest{c};
  else
    return R{};
}

// -h, --help and --version: the request becomes the help of its command or
// the version.
template <class R>
constexpr OptionBinder replacing() {
  return {.read = [](Request& r, const OptionRow&,
                     const std::string&) { r = replacement<R>(commandOf(r)); },
          .onlyMemberDiffers =
              [](const Request& before, const Request& after) {
                return after == replacement<R>(commandOf(before));
              }};
}

}  // namespace tunex::binding
