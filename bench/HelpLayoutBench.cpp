// How long the help window takes to lay out the costliest documents its reader accepts: every
// limit of RtfParser::Limits reached at once in the shapes that cost Qt's layout most (the most
// formatting runs in a paragraph, the most paragraphs of them, the longest paragraphs), all in the
// largest font, in a view as wide as the help window's. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <string>

#include "platform/RtfParser.h"
#include "platform/qt/RtfDocument.h"

namespace {

const paylode::RtfParser::Limits kLimits;

std::string Repeated(const std::string& piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// `paragraphs` paragraphs of `runs` runs each, bold and plain in turn, each run `letters` long.
std::string AlternatingRuns(std::size_t paragraphs, std::size_t runs, std::size_t letters) {
    const std::string word = Repeated("w", letters > 1 ? letters - 1 : 1) + (letters > 1 ? " " : "");
    const std::string paragraph = Repeated("\\b " + word + "\\b0 " + word, runs / 2) + "\\par ";
    return "{\\rtf1\\ansi \\fs144 " + Repeated(paragraph, paragraphs) + "}";
}

void LayOut(benchmark::State& state, const std::string& rtf,
            const paylode::RtfParser::Limits& limits = kLimits) {
    paylode::RichText text;
    const paylode::Result parsed = paylode::RtfParser::Parse(rtf, text, limits);
    if (parsed.Failed()) {
        state.SkipWithError(parsed.Description().c_str());
        return;
    }
    QTextBrowser view;
    view.resize(721, 713);  // the help window's text box
    view.show();
    for (auto _ : state) {
        paylode::RtfDocument::Fill(text, *view.document());
        benchmark::DoNotOptimize(view.document()->documentLayout()->documentSize());
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
        view.viewport()->repaint();
    }
    state.counters["bytes"] = double(rtf.size());
}

// As many runs in one paragraph as are taken, as many such paragraphs as the document takes.
void BM_HelpMostRunsPerParagraph(benchmark::State& state) {
    const std::size_t perParagraph = kLimits.maxParagraphRuns;
    LayOut(state, AlternatingRuns(kLimits.maxRuns / perParagraph, perParagraph, 1));
}
BENCHMARK(BM_HelpMostRunsPerParagraph)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same paragraphs with runs as long as a paragraph's text allows.
void BM_HelpLongestRunsPerParagraph(benchmark::State& state) {
    const std::size_t perParagraph = kLimits.maxParagraphRuns;
    const std::size_t letters = kLimits.maxParagraphBytes / perParagraph;
    const std::size_t paragraphs =
        std::min(kLimits.maxRuns / perParagraph, kLimits.maxTextBytes / (letters * perParagraph));
    LayOut(state, AlternatingRuns(paragraphs, perParagraph, letters));
}
BENCHMARK(BM_HelpLongestRunsPerParagraph)->Unit(benchmark::kMillisecond)->Iterations(1);

// Runs of a few letters spread over the whole document.
void BM_HelpMostRunsShortParagraphs(benchmark::State& state) {
    LayOut(state, AlternatingRuns(kLimits.maxRuns / 4, 4, 4));
}
BENCHMARK(BM_HelpMostRunsShortParagraphs)->Unit(benchmark::kMillisecond)->Iterations(1);

// The most text, in paragraphs as long as taken, of words that wrap.
void BM_HelpMostText(benchmark::State& state) {
    const std::string paragraph = Repeated("wide words ", kLimits.maxParagraphBytes / 11) + "\\par ";
    LayOut(state, "{\\rtf1\\ansi \\fs144 " +
                      Repeated(paragraph, kLimits.maxTextBytes / kLimits.maxParagraphBytes) + "}");
}
BENCHMARK(BM_HelpMostText)->Unit(benchmark::kMillisecond)->Iterations(1);

// The most paragraphs, each one letter.
void BM_HelpMostLines(benchmark::State& state) {
    LayOut(state, "{\\rtf1\\ansi \\fs144 " + Repeated("a\\par ", kLimits.maxLines - 1) + "}");
}
BENCHMARK(BM_HelpMostLines)->Unit(benchmark::kMillisecond)->Iterations(1);

// For comparison, what the reader took before it counted the runs of a paragraph: one paragraph
// holding as many runs as its text allows. Not a document the help window takes any more.
void BM_HelpOneParagraphOfAllRunsUnbounded(benchmark::State& state) {
    paylode::RtfParser::Limits unbounded = kLimits;
    unbounded.maxParagraphRuns = unbounded.maxRuns;
    LayOut(state, AlternatingRuns(1, kLimits.maxParagraphBytes - 2, 1), unbounded);
}
BENCHMARK(BM_HelpOneParagraphOfAllRunsUnbounded)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
