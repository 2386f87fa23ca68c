/*
 * Measures the rich text engine from a parsed document to a laid-out flow. One figure compares it
 * with QTextLayout breaking the same words at the same width and pixel size, the other compares a
 * document of gaps and inline boxes with one a tenth as long. Parsing happens before the clock
 * starts; import and layout are inside it.
 */
#include "bench/Figure.h"
#include "platform/xml/Parser.h"
#include "richtext/XHTMLImporter.h"

#include <QTextLayout>

namespace vindemar::bench {

namespace {

QString paragraphText(int paragraph)
{
    QString text;
    // The words cycle through 97 forms, so paragraphs of 50 start at different places: paragraph 2
    // begins at 100 % 97, which is word3. Both sides of the comparison call this and get the same
    // text.
    for (int word = 0; word < 50; ++word)
        text += QString("word%1 ").arg((paragraph * 50 + word) % 97);
    return text.trimmed();
}

/// Import, style and compose 100 paragraphs of 50 words at 600 pixels.
Measurement richTextLayout()
{
    QString body;
    for (int paragraph = 0; paragraph < 100; ++paragraph)
        body += "<p>" + paragraphText(paragraph) + "</p>";
    auto document = std::make_shared<XHTML>(xml::parse(
        "<orvel><head><style>p { font-size: 14px }</style></head><body>" + body + "</body></orvel>"));
    return timeOf("importing, styling and composing 5,000 words", [&](benchmark::State& state) {
        for (auto _ : state) {
            // A new importer and flow for each iteration, so that every round pays for the import
            // and no finished layout is reused.
            richtext::XHTMLImporter importer;
            std::unique_ptr<richtext::RenderFlow> root(
                importer.importToRenderFlow(*document, document->body()));
            root->layout(600, std::nullopt);
            benchmark::DoNotOptimize(root->height());
        }
    });
}

Measurement bareLayout()
{
    QFont font;
    font.setPixelSize(14);
    return timeOf("QTextLayout on the same 5,000 words", [font](benchmark::State& state) {
        for (auto _ : state) {
            qreal y = 0;
            for (int paragraph = 0; paragraph < 100; ++paragraph) {
                QTextLayout layout(paragraphText(paragraph), font);
                layout.beginLayout();
                // createLine gives an invalid line once the text is used up. The width has to be
                // set before the height is read, as it decides what the line holds.
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(600);
                    line.setPosition(QPointF(0, y));
                    y += line.height();
                }
                layout.endLayout();
            }
            benchmark::DoNotOptimize(y);
        }
    });
}

/// Gaps and boxes, half each, in paragraphs of ten.
Measurement growth(int count)
{
    QString body;
    // Paragraphs are written whole, so a count of 25 would give 30 items. Even j makes a gap and
    // odd j a box: i = 20 and j = 3 give the box b23.
    for (int i = 0; i < count; i += 10) {
        body += "<p>";
        for (int j = 0; j < 10; ++j)
            body += j % 2 ? QString("word <span class='box'>b%1</span> ").arg(i + j)
                          : QString("gap <input type='text' value='v'/> ");
        body += "</p>";
    }
    auto document = std::make_shared<XHTML>(xml::parse(
        "<orvel><head><style>.box { display: inline-block; border: 1px solid red }</style></head><body>"
        + body + "</body></orvel>"));
    return timeOf(QString("%1 gaps and boxes").arg(count), [&](benchmark::State& state) {
        for (auto _ : state) {
            richtext::XHTMLImporter importer;
            std::unique_ptr<richtext::RenderFlow> root(
                importer.importToRenderFlow(*document, document->body()));
            root->layout(600, std::nullopt);
            benchmark::DoNotOptimize(root->height());
        }
    });
}

} // namespace

QList<Figure> richTextFigures()
{
    return {
        {"text-layout", 1.4, [] { return richTextLayout(); }, [] { return bareLayout(); }},
        {"text-growth", 12, [] { return growth(2000); }, [] { return growth(200); }},
    };
}

} // namespace vindemar::bench
