// Fuzzes the opening book's reader: any file either loads or gives no book
// with one reason, never a crash, and is never written. A book that loads
// finds each of its entries again, as they were stored, from the position of
// the entry and from its mirror image (mirrored): the reader refuses entries
// that could not be found so (too deep, not under the smaller key, best
// columns without room or not symmetric in a symmetric position).

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "search/Book.h"

using namespace tholex;

namespace {

constexpr const char* kFile = "fuzz.book";

unsigned Mirror(unsigned columns) {
    unsigned mirrored = 0;
    for (int c = 0; c < kColumns; ++c)
        if ((columns >> c) & 1u) mirrored |= 1u << (kColumns - 1 - c);
    return mirrored;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing::EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testing::WriteBytes(kFile, data, size);
    const search::Book book = search::Book::Load(kFile);
    THOLEX_FUZZ_CHECK(testing::ReadBytes(kFile) ==
                      std::string(reinterpret_cast<const char*>(data), size));
    if (!book.IsLoaded()) {
        THOLEX_FUZZ_CHECK(!book.Problem().empty());
        THOLEX_FUZZ_CHECK(book.Size() == 0);
        THOLEX_FUZZ_CHECK(!book.Find(search::Position{}).has_value());
        return 0;
    }
    THOLEX_FUZZ_CHECK(book.Problem().empty());
    for (const std::uint64_t word : book.Words()) {
        const search::Position position = search::BookPosition(word);
        const auto entry = book.Find(position);
        THOLEX_FUZZ_CHECK(entry.has_value());
        THOLEX_FUZZ_CHECK(entry->columns == ((word >> 49) & 0x7F));
        const auto mirrored = book.Find(search::Mirrored(position));
        THOLEX_FUZZ_CHECK(mirrored.has_value() && mirrored->columns == Mirror(entry->columns));
        THOLEX_FUZZ_CHECK(mirrored->best == entry->best);
    }
    return 0;
}
