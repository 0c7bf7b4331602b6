#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enums.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantor::Engine {

/// An immutable JSON value that knows where it came from. Every reader checks what it reads, and a wrong value is a
/// DataError such as `data/levels.json: levels[2].MapId: expected a whole number`.
///
/// Get<T>() reads bool, numbers, std::string, Vec2, Vec3, Color, named enumerations (by name or number), vectors of
/// these, and any record with a `static T FromJson(const Json&)`. A record with a `Json ToJson() const` converts back.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    static Json Load(std::string_view asset);
    /// `source` names the text in messages.
    static Json Parse(std::string_view text, std::string_view source);

    /// Members keep their order.
    static Json Object(const std::vector<Member>& members);
    static Json Array(const std::vector<Json>& items);

    Json();
    Json(bool flag);
    Json(std::int64_t number);
    Json(std::uint64_t number);
    Json(int number) : Json(std::int64_t{number}) {}
    Json(double number);
    Json(std::string_view text);
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(const std::string& text) : Json(std::string_view(text)) {}

    /// Enumerations are written as numbers.
    template <class E>
    requires std::is_enum_v<E> Json(E value) : Json(static_cast<int>(value)) {}

    template <class T>
    requires requires(const T& record) { record.ToJson(); }
    Json(const T& record) : Json(record.ToJson()) {}

    template <class T>
    Json(const std::vector<T>& items) : Json(Array(std::vector<Json>(items.begin(), items.end())))
    {
    }

    /// The value as one line of text.
    std::string Dump() const;
    std::string DumpIndented() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Whether this is an object with that member, and the member is not null.
    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    std::vector<Json> Items() const;
    std::vector<Member> Members() const;

    template <class T>
    T Get() const
    {
        T result{};
        ReadInto(result);
        return result;
    }

    /// A number from `min` to `max`, both included.
    template <class T>
    T GetInRange(T min, T max) const
    {
        const T number = Get<T>();
        if (number < min || number > max)
            FailRange(static_cast<double>(min), static_cast<double>(max));
        return number;
    }

    template <class T>
    T GetPositive() const
    {
        const T number = Get<T>();
        Expect(number > 0, "a number above zero");
        return number;
    }

    /// The member's value, or `fallback` when it is absent.
    template <class T>
    T GetOr(std::string_view key, T fallback) const
    {
        return Has(key) ? (*this)[key].Get<T>() : fallback;
    }

    /// Reads a member into a field of any readable type.
    template <class T>
    void Read(std::string_view key, T& field) const
    {
        (*this)[key].ReadInto(field);
    }

    /// Reports that a rule about this value is broken; `expected` completes "expected ...".
    void Expect(bool holds, std::string_view expected) const;
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    Json(std::shared_ptr<const nlohmann::ordered_json> value, std::string place);

    [[noreturn]] void FailRange(double min, double max) const;
    std::size_t ReadChoice(const char* const* names, std::size_t count) const;

    void ReadInto(bool& flag) const;
    void ReadInto(int& number) const;
    void ReadInto(std::int64_t& number) const;
    void ReadInto(std::uint64_t& number) const;
    void ReadInto(float& number) const;
    void ReadInto(double& number) const;
    void ReadInto(std::string& text) const;
    void ReadInto(Vec2& vector) const;
    void ReadInto(Vec3& vector) const;
    void ReadInto(Color& color) const;

    template <NamedEnum E>
    void ReadInto(E& member) const
    {
        constexpr auto names = EnumNames(E{});
        member = static_cast<E>(ReadChoice(names.data(), names.size()));
    }

    template <class T>
    requires requires(const Json& json) { T::FromJson(json); }
    void ReadInto(T& record) const { record = T::FromJson(*this); }

    template <class T>
    void ReadInto(std::vector<T>& list) const
    {
        list.clear();
        for (const Json& item : Items())
            list.push_back(item.Get<T>());
    }

    std::shared_ptr<const nlohmann::ordered_json> value;
    std::string place;
};

} // namespace Vantor::Engine
