// The pools of blocks of one size that objects made by the thousand take their memory from: every block handed out
// is aligned and apart from every other one still out, across slabs, and a block given back is the next handed out.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "standin/HeapPages.h"

namespace atrivo::test {
namespace {

TEST(BlockPoolTest, BlocksOutAreApartAlignedAndGivenBackBlocksComeFirst) {
    for (const std::size_t size : {std::size_t{1}, std::size_t{24}, std::size_t{100}, std::size_t{864}}) {
        SCOPED_TRACE(size);
        detail::BlockPool pool(size);
        ASSERT_GE(pool.BlockSize(), size);
        // More than a slab holds, each block filled with its own number: writing one never touches another.
        std::vector<unsigned char*> out;
        for (std::size_t i = 0; i < 1000; ++i) {
            auto* block = static_cast<unsigned char*>(pool.Take());
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
            std::memset(block, static_cast<int>(i % 251), size);
            out.push_back(block);
        }
        for (std::size_t i = 0; i < out.size(); ++i) {
            ASSERT_EQ(out[i][0], i % 251) << "block " << i;
            ASSERT_EQ(out[i][size - 1], i % 251) << "block " << i;
        }
        EXPECT_EQ(std::set<unsigned char*>(out.begin(), out.end()).size(), out.size());
        // Given back, the blocks come out again, the last given back first, before any fresh one.
        pool.Give(out[10]);
        pool.Give(out[500]);
        EXPECT_EQ(pool.Take(), out[500]);
        EXPECT_EQ(pool.Take(), out[10]);
        void* fresh = pool.Take();
        EXPECT_EQ(std::set<unsigned char*>(out.begin(), out.end()).count(static_cast<unsigned char*>(fresh)), 0u);
    }
}

}  // namespace
}  // namespace atrivo::test
