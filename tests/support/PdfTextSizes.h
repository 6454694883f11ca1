#pragma once

#include <QString>
#include <vector>

namespace paylode {

// The sizes, in points on paper, that the texts of a PDF are drawn in: read from the page
// contents (the font size of each text shown, times the scale of the text and drawing matrices in
// force), so that a font set small and scaled up counts at the size it comes out.
class PdfTextSizes {
public:
    // One size per text shown, in the order drawn; empty when the file holds no text.
    static std::vector<double> Read(const QString& pdfPath);
    // The smallest of them; 0 when there is no text.
    static double Smallest(const QString& pdfPath);
};

}  // namespace paylode
