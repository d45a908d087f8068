/*
 * Checks that KeepConnectionAlive returns true only while the Connection is open: false before
 * connect, true after it, and false again after disconnect.
 */
#include "core/db/connectioncheck.h"

#include "core/db/connection.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace vornelda;
using vornelda::test::TestDatabase;

TEST(ConnectionCheck, AnswersForAnOpenConnectionOnly)
{
    TestDatabase db;
    Connection connection(db.settings());
    EXPECT_FALSE(KeepConnectionAlive(connection)); // not opened yet
    ASSERT_TRUE(connection.connect());
    EXPECT_TRUE(KeepConnectionAlive(connection));
    connection.disconnect();
    EXPECT_FALSE(KeepConnectionAlive(connection));
}
