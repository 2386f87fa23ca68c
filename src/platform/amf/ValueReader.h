#pragma once

#include "platform/amf/Bytes.h"
#include "platform/amf/Markers.h"
#include "platform/amf/Value.h"

#include <QStringList>

#include <optional>

namespace vindemar::amf {

/// Reads the value of one header or message, whose references it keeps.
///
/// Nothing is allocated on the strength of a count in the input. References let a few bytes stand
/// for a huge or endless tree, so depth and size are measured as if every reference were spelled out,
/// and a reference to a value that is still being read is refused.
class ValueReader {
public:
    static constexpr int MaxDepth = 256;

    /// `valuesLeft` is what the whole packet may still expand to.
    ValueReader(ByteReader& input, qsizetype& valuesLeft);

    Value readAmf0();

private:
    struct Referable {
        std::optional<Value> value{};
        qsizetype valueCount = 0;
        qsizetype size = 0;
        int height = 0;
    };
    using References = std::vector<Referable>;

    struct Traits {
        QString type;
        QStringList sealedNames;
        bool isDynamic;
        bool isExternal;
    };

    std::vector<Member> readAmf0Members();
    Value readAmf0Composite(Amf0 marker);

    Value readAmf3();
    QString readAmf3Text();
    std::vector<Member> readAmf3Members();
    Value readAmf3Composite(Amf3 marker, quint32 header);
    Value readAmf3Vector(Amf3 marker, quint32 count);
    Traits readAmf3Traits(quint32 header);
    Value readAmf3Object(quint32 header);

    template <typename Read>
    Value readReferable(References& table, Read read);
    Value resolve(const References& table, quint32 index);
    void countValues(qsizetype count);
    void countBytes(qsizetype size);
    void reachDepth(int depth);

    ByteReader& m_input;
    qsizetype& m_valuesLeft;
    int m_depth = 0;
    int m_deepest = 0;
    References m_amf0References;
    References m_amf3References;
    QStringList m_texts;
    std::vector<Traits> m_traits;
};

} // namespace vindemar::amf
