#include "PdfTextSizes.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

namespace paylode {

namespace {

using Matrix = std::array<double, 6>;  // a b c d e f, as a PDF writes them
constexpr Matrix kIdentity{1, 0, 0, 1, 0, 0};

// The matrix that applies `first`, then `then`.
Matrix Multiply(const Matrix& first, const Matrix& then) {
    return {
        first[0] * then[0] + first[1] * then[2],           first[0] * then[1] + first[1] * then[3],
        first[2] * then[0] + first[3] * then[2],           first[2] * then[1] + first[3] * then[3],
        first[4] * then[0] + first[5] * then[2] + then[4], first[4] * then[1] + first[5] * then[3] + then[5]};
}

// The uncompressed streams that may hold page contents: every Flate stream that is neither a
// font program (it has a /Length1) nor an image or form (it has a /Subtype).
std::vector<QByteArray> ContentStreams(const QByteArray& pdf) {
    std::vector<QByteArray> streams;
    qsizetype from = 0;
    for (qsizetype keyword = pdf.indexOf("stream", from); keyword >= 0;
         keyword = pdf.indexOf("stream", from)) {
        qsizetype data = keyword + 6;
        const qsizetype end = pdf.indexOf("endstream", data);
        from = end < 0 ? pdf.size() : end + 9;
        data += pdf.mid(data, 2) == "\r\n" ? 2 : 1;
        const qsizetype object = pdf.lastIndexOf("obj", keyword);
        const QByteArray dictionary = pdf.mid(object, keyword - object);
        if (end < 0 || !dictionary.contains("/FlateDecode") || dictionary.contains("/Length1") ||
            dictionary.contains("/Subtype")) {
            continue;
        }
        // qUncompress reads a size hint before zlib's own data; it grows the buffer as it needs.
        QByteArray framed(4, '\0');
        qToBigEndian<quint32>(static_cast<quint32>(end - data) * 8, framed.data());
        framed += pdf.mid(data, end - data);
        const QByteArray content = qUncompress(framed);
        if (content.isEmpty()) {
            ADD_FAILURE() << "a content stream of the PDF does not uncompress";
        }
        streams.push_back(content);
    }
    return streams;
}

bool IsDelimiter(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0 || std::strchr("()<>[]{}/%", c) != nullptr;
}

// Follows the graphics state through one content stream and notes the size of each text shown.
class ContentReader {
public:
    explicit ContentReader(std::vector<double>& sizes) : sizes_(sizes) {}

    void Read(const QByteArray& content) {
        const qsizetype n = content.size();
        qsizetype i = 0;
        while (i < n) {
            const char c = content[i];
            if (std::isspace(static_cast<unsigned char>(c)) != 0 || std::strchr("[]{}", c) != nullptr) {
                ++i;
            } else if (c == '%') {
                while (i < n && content[i] != '\n' && content[i] != '\r') {
                    ++i;
                }
            } else if (c == '(') {
                i = SkipLiteralString(content, i);
            } else if (c == '<' || c == '>') {
                // "<<" and ">>" bound a dictionary; a hex string runs to its ">".
                const bool doubled = i + 1 < n && content[i + 1] == c;
                i = doubled ? i + 2 : (c == '<' ? content.indexOf('>', i) + 1 : i + 1);
                if (i <= 0) {
                    i = n;
                }
            } else {
                qsizetype j = i + 1;
                while (j < n && !IsDelimiter(content[j])) {
                    ++j;
                }
                const QByteArray token = content.mid(i, j - i);
                i = j;
                if (c == '/') {
                    continue;  // a name, such as the font of Tf
                }
                bool number = false;
                const double value = token.toDouble(&number);
                if (number) {
                    operands_.push_back(value);
                } else {
                    Apply(token);
                    operands_.clear();
                }
            }
        }
    }

private:
    static qsizetype SkipLiteralString(const QByteArray& content, qsizetype i) {
        int depth = 0;
        for (; i < content.size(); ++i) {
            const char c = content[i];
            if (c == '\\') {
                ++i;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                return i + 1;
            }
        }
        return i;
    }

    Matrix LastMatrix() const {
        Matrix m = kIdentity;
        if (operands_.size() >= 6) {
            std::copy(operands_.end() - 6, operands_.end(), m.begin());
        }
        return m;
    }

    void Apply(const QByteArray& op) {
        if (op == "q") {
            saved_.push_back(ctm_);
        } else if (op == "Q" && !saved_.empty()) {
            ctm_ = saved_.back();
            saved_.pop_back();
        } else if (op == "cm") {
            ctm_ = Multiply(LastMatrix(), ctm_);
        } else if (op == "BT") {
            tm_ = kIdentity;
        } else if (op == "Tm") {
            tm_ = LastMatrix();
        } else if (op == "Tf" && !operands_.empty()) {
            fontSize_ = operands_.back();
        } else if (op == "Tj" || op == "TJ" || op == "'" || op == "\"") {
            // The height of a text is the length its vertical unit comes out on the page.
            const Matrix m = Multiply(tm_, ctm_);
            sizes_.push_back(std::abs(fontSize_) * std::hypot(m[2], m[3]));
        }
    }

    std::vector<double>& sizes_;
    std::vector<double> operands_;
    std::vector<Matrix> saved_;
    Matrix ctm_ = kIdentity;
    Matrix tm_ = kIdentity;
    double fontSize_ = 0;
};

}  // namespace

std::vector<double> PdfTextSizes::Read(const QString& pdfPath) {
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << pdfPath.toStdString();
        return {};
    }
    std::vector<double> sizes;
    for (const QByteArray& content : ContentStreams(file.readAll())) {
        ContentReader(sizes).Read(content);
    }
    return sizes;
}

double PdfTextSizes::Smallest(const QString& pdfPath) {
    const std::vector<double> sizes = Read(pdfPath);
    return sizes.empty() ? 0.0 : *std::min_element(sizes.begin(), sizes.end());
}

}  // namespace paylode
