#pragma once

#include "engine/assets/Json.h"
#include "shell/data/SoldierType.h"

#include <string>
#include <vector>

/// The checks that the readers of several tables share.
namespace Pellmark {

template <class T>
T ReadNotNegative(const Json& json)
{
    const T number = json.Get<T>();
    json.Expect(number >= 0, "a number that is not negative");
    return number;
}

/// One of the thirteen kinds.
inline SoldierType ReadKind(const Json& json)
{
    const auto kind = json.Get<SoldierType>();
    json.Expect(kind != SoldierType::None, "a kind of soldier");
    return kind;
}

/// The items of a list with at least one.
inline std::vector<Json> FilledItems(const Json& json)
{
    std::vector<Json> items = json.Items();
    json.Expect(!items.empty(), "at least one entry");
    return items;
}

/// An object with one member for each kind, named after it, and "Castle" for None.
inline Json MemberOfKind(const Json& json, SoldierType kind)
{
    return json[kind == SoldierType::None ? "Castle" : NameOf(kind)];
}

template <class T>
EnumArray<SoldierType, T> ReadByKind(const Json& json)
{
    EnumArray<SoldierType, T> table;
    for (const SoldierType kind : EnumValues<SoldierType>())
        table[kind] = MemberOfKind(json, kind).Get<T>();
    return table;
}

/// Reads the table in each of the files that a list names.
template <class T>
std::vector<T> LoadTables(const Json& files)
{
    std::vector<T> tables;
    for (const Json& file : FilledItems(files))
        tables.push_back(T::FromJson(Json::Load(file.Get<std::string>())));
    return tables;
}

} // namespace Pellmark
