#pragma once
// Compile-time checks for the name tables of enumerations whose member names are
// used as text (resource paths, record names). The compiler spells a member as
// "E::名字" inside __PRETTY_FUNCTION__ and a value that is no member as "(E)5", so a
// table can be checked against the real members: one entry per member, spelled
// exactly as the member. A renamed or added member then fails the build instead of
// producing a path that names no resource.
#include <cstddef>
#include <string_view>
#include <utility>

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

namespace enum_check {

template <auto V>
constexpr std::string_view Spelling() {
  constexpr std::string_view s = __PRETTY_FUNCTION__;
  constexpr std::size_t start = s.find("V = ") + 4;
  return s.substr(start, s.find_first_of(";]", start) - start);
}

template <auto V>
constexpr bool IsMember() {
  return Spelling<V>().front() != '(';
}

template <auto V>
constexpr std::string_view MemberName() {
  constexpr std::string_view s = Spelling<V>();
  return s.substr(s.rfind("::") + 2);
}

template <class E, std::size_t N>
constexpr const EnumName<E>* Find(const EnumName<E> (&table)[N], E value) {
  for (const auto& entry : table)
    if (entry.value == value) return &entry;
  return nullptr;
}

template <class E, int Lo, std::size_t N, int... I>
constexpr bool Covers(const EnumName<E> (&table)[N], std::integer_sequence<int, I...>) {
  constexpr int members = (0 + ... + (IsMember<static_cast<E>(Lo + I)>() ? 1 : 0));
  return members == static_cast<int>(N) &&
         (... && (!IsMember<static_cast<E>(Lo + I)>() || Find(table, static_cast<E>(Lo + I))));
}

template <class E, int Lo, std::size_t N, int... I>
constexpr bool Spells(const EnumName<E> (&table)[N], std::integer_sequence<int, I...>) {
  return (... && (!IsMember<static_cast<E>(Lo + I)>() ||
                  Find(table, static_cast<E>(Lo + I))->name == MemberName<static_cast<E>(Lo + I)>()));
}

}  // namespace enum_check

// True when the table has exactly one entry for every member with a value in [Lo, Hi].
template <class E, int Lo, int Hi, std::size_t N>
constexpr bool CoversEveryMember(const EnumName<E> (&table)[N]) {
  return enum_check::Covers<E, Lo>(table, std::make_integer_sequence<int, Hi - Lo + 1>{});
}

// As CoversEveryMember, and every entry's text is the member's own name.
template <class E, int Lo, int Hi, std::size_t N>
constexpr bool NamesEveryMember(const EnumName<E> (&table)[N]) {
  return CoversEveryMember<E, Lo, Hi>(table) &&
         enum_check::Spells<E, Lo>(table, std::make_integer_sequence<int, Hi - Lo + 1>{});
}

// The table's text for value, or "" for a value that is no member.
template <class E, std::size_t N>
constexpr std::string_view NameIn(const EnumName<E> (&table)[N], E value) {
  const EnumName<E>* entry = enum_check::Find(table, value);
  return entry ? entry->name : std::string_view{};
}
