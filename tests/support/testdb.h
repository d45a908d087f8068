#pragma once

#include "core/db/connection.h"
#include "core/seams/context.h"
#include "support/scriptedprompter.h"

#include <gtest/gtest.h>
#include <memory>

namespace vornelda::test {

// The throwaway server started by scripts/test (VORNELDA_TEST_DB_* variables).
ConnectionSettings testServerSettings();

// A fresh database on the throwaway server, created from the schema and dropped again
// when the object goes.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();

    const ConnectionSettings& settings() const { return m_settings; }
    Connection& connection() { return *m_connection; }
    // Runs a statement (or a script of several), failing the test when it fails.
    void exec(const QString& sql);
    // The first column of the first row of a query ("" when there is none).
    QString scalar(const QString& sql);
    // Loads the demo catalogue from db/demo*.sql.
    void loadDemo();
    // Loads an SQL file.
    void loadFile(const QString& path);

private:
    ConnectionSettings m_settings;
    std::unique_ptr<Connection> m_connection;
};

// Base of tests that need a database: a fresh database, a scripted prompter, a progress
// recorder and a context connected to the database.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A context over the same prompter and progress whose server cannot be reached (nothing
    // listens on its port): for windows and routines that must cope without a connection.
    AppContext& unreachableContext();

    std::unique_ptr<TestDatabase> db;
    ScriptedPrompter prompter;
    RecordingProgressFactory progress;
    std::unique_ptr<AppContext> ctx;

private:
    std::unique_ptr<AppContext> m_unreachable;
};

} // namespace vornelda::test
