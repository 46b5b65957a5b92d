#include <unistd.h>

#include "host/database/postgres/PostgresDatabase.h"
#include "host/database/schema/Schema.h"
#include "tests/database/conformance_suite.h"

// The library forgets to free the answer of a statement during which its server went away.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libpqxx";
}

namespace autonotify::host {

/// A schema of its own with a finished database without rows; both go with the object.
class PostgresSchema {
 public:
  PostgresSchema() : PostgresSchema(true) {}
  explicit PostgresSchema(bool withTables) {
    static int number = 0;
    name_ = "test_" + std::to_string(getpid()) + "_" + std::to_string(++number);
    execute("CREATE SCHEMA " + name_);
    if (withTables) finishPostgres(*createPostgres(url()));
  }
  ~PostgresSchema() { execute("DROP SCHEMA " + name_ + " CASCADE"); }
  PostgresSchema(const PostgresSchema&) = delete;
  PostgresSchema& operator=(const PostgresSchema&) = delete;

  static std::string server() {
    const char* given = std::getenv("AUTONOTIFY_TEST_DATABASE");
    if (!given)
      throw std::runtime_error(
          "AUTONOTIFY_TEST_DATABASE names no server; tools/private_postgres starts one");
    return given;
  }
  const std::string& name() const { return name_; }
  std::string url() const {
    const char joint = server().find('?') == std::string::npos ? '?' : '&';
    return server() + joint + "options=-csearch_path%3D" + name_;
  }
  std::unique_ptr<DatabaseReference> connect() { return openPostgres(url()); }

  /// Behind the back of all connections.
  pqxx::result execute(const std::string& sql) const {
    return PostgresConnection(ServerAddress(server())).execute(sql);
  }

 private:
  std::string name_;
};

namespace conformance {
INSTANTIATE_TEST_SUITE_P(Postgres, Conformance, testing::Values(newDatabase<PostgresSchema>));
}
namespace {

using namespace conformance;

/// The description of the failure with this number.
template <class Call>
std::string descriptionOf(int number, Call&& call) {
  try {
    call();
  } catch (const DatabaseError& error) {
    EXPECT_EQ(error.number(), number) << error.description();
    return error.description();
  }
  ADD_FAILURE() << "no failure";
  return {};
}

class PostgresTest : public testing::Test {
 protected:
  /// Ends the connections of this test's own name, which others don't have.
  void endConnections() {
    schema.execute(
        "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE "
        "application_name = '" +
        schema.name() + "'");
  }

  PostgresSchema schema;
  std::unique_ptr<PostgresDatabase> desk =
      openPostgres(schema.url() + "&application_name=" + schema.name());
};

TEST(PostgresOpening, WhatCannotBeOpenedIsToldApart) {
  PostgresSchema schema(false);
  const auto opening = [&] { openPostgres(schema.url()); };
  descriptionOf(database_error::foreign, opening);
  schema.execute("CREATE TABLE " + schema.name() + ".Recipes (Name TEXT)");
  descriptionOf(database_error::foreign, opening);
  descriptionOf(database_error::foreign, [&] { createPostgres(schema.url()); });
  schema.execute("DROP TABLE " + schema.name() + ".Recipes");

  createPostgres(schema.url());
  descriptionOf(database_error::unfinished, opening);
  finishPostgres(*createPostgres(schema.url()));
  opening();
  descriptionOf(database_error::alreadyExists, [&] { createPostgres(schema.url()); });
  schema.execute("UPDATE " + schema.name() +
                 ".autonotify_version SET schema_version = " + std::to_string(schemaVersion + 1));
  descriptionOf(database_error::newerSchema, opening);
  schema.execute("UPDATE " + schema.name() + ".autonotify_version SET application = 1");
  descriptionOf(database_error::foreign, opening);

  descriptionOf(database_error::foreign, [&] {
    openPostgres(PostgresSchema::server() + "&options=-csearch_path%3Dnone_such");
  });
  descriptionOf(database_error::cannotOpen, [] { openPostgres("postgresql:///x?host=/none"); });
}

TEST(PostgresOpening, PasswordsAreRefusedAndNotShown) {
  for (const auto& row : test::rowsOf("server_addresses.txt", "with a password", 1)) {
    const std::string& url = row[0];
    const std::string words = descriptionOf(database_error::cannotOpen, [&] { openPostgres(url); });
    EXPECT_EQ(words.find("s3cret"), std::string::npos) << words;
    EXPECT_EQ(ServerAddress::shown(url).find("s3cret"), std::string::npos) << url;
  }
  EXPECT_EQ(ServerAddress::shown("postgresql://user:s3cret@host:1/firm?a=b"),
            "postgresql://user@host:1/firm?a=b");
  for (const char* text :
       {"a:b@c.db", "postgresql://host:1/firm?user=a@b&options=-csearch_path%3Dx"})
    EXPECT_EQ(ServerAddress::shown(text), text);
}

TEST_F(PostgresTest, LongResultsAreStreamedWhileOthersAreRead) {
  const int total = 3 * PostgresDriver::window + 1;
  schema.execute("INSERT INTO " + schema.name() + ".ClientNotification (Field1) SELECT 'n' || n " +
                 "FROM generate_series(1, " + std::to_string(total) + ") AS n");
  const std::vector<Id> ids{1, 2};
  const RecordsetHandle old = open(*desk, notification(ids[0]));
  const RecordsetHandle rows =
      open(*desk, orderedNotifications, LockMode::readOnly, CursorMode::forwardOnly);
  for (int i = 1; i <= total; ++i, desk->moveNext(rows)) {
    ASSERT_FALSE(desk->isEndOfRecordset(rows));
    ASSERT_EQ(desk->getFieldValue(rows, "Field1"), Value("n" + std::to_string(i)));
    if (i % 200 == 0) {
      EXPECT_EQ(desk->getFieldValue(old, "Field1"), Value("n1"));
      EXPECT_EQ(errorOf([&] { open(*desk, "SELECT Nothing.* FROM Nothing;"); }),
                database_error::statementFailed);
    }
  }
  EXPECT_TRUE(desk->isEndOfRecordset(rows));

  // One that is left halfway through is in nobody's way.
  const RecordsetHandle left = open(*desk, orderedNotifications);
  desk->moveNext(left);
  desk->closeRecordset(left);
  update(*desk, open(*desk, notification(ids[1])), "Field1", "changed");
  EXPECT_EQ(field(*desk, ids[1], "Field1"), Value("changed"));

  // Beside another one too, and when it is read again.
  desk->readSideBySide(true);
  const RecordsetHandle walk =
      open(*desk, orderedNotifications, LockMode::readOnly, CursorMode::forwardOnly);
  for (int turn = 0; turn < 2; ++turn) {
    const RecordsetHandle beside = open(*desk, "SELECT Field1 FROM ClientNotification;",
                                        LockMode::readOnly, CursorMode::forwardOnly);
    EXPECT_FALSE(desk->isEndOfRecordset(beside));
    desk->closeRecordset(beside);
  }
  EXPECT_EQ(desk->getFieldValue(walk, "Field1"), Value("n1"));
}

TEST_F(PostgresTest, AnEndedConnectionIsMadeAnewAndNothingIsRepeated) {
  const Id id = addNotification(*desk, {{"Field1", "old"}});
  const RecordsetHandle rows = open(*desk, notification(id));
  endConnections();
  update(*desk, rows, "Field1", "new");
  endConnections();
  EXPECT_TRUE(desk->isDatabaseOpen());
  EXPECT_EQ(field(*desk, id, "Field1"), Value("new"));

  schema.execute("INSERT INTO " + schema.name() +
                 ".ClientNotification (Field1) SELECT 'n' FROM generate_series(1, 1000)");
  const RecordsetHandle streamed = open(*desk, orderedNotifications);
  endConnections();
  const std::string words = descriptionOf(database_error::connectionLost, [&] {
    while (!desk->isEndOfRecordset(streamed)) desk->moveNext(streamed);
  });
  EXPECT_NE(words.find("connection to the database server was lost"), std::string::npos) << words;
  EXPECT_EQ(field(*desk, id, "Field1"), Value("new"));
  EXPECT_EQ(desk->getRecordCount(streamed), 1001);
}

TEST_F(PostgresTest, ALockedRowIsWaitedForAndADeadConnectionFreesIt) {
  const Id id = addNotification(*desk, {{"Field1", "old"}});
  PostgresConnection other{ServerAddress(schema.url())};
  {
    const auto scope = other.beginWriting();
    other.execute("UPDATE ClientNotification SET Field1 = 'lost'");
    const auto impatient = openPostgres(PostgresSchema::server() + "&options=-csearch_path%3D" +
                                        schema.name() + "%20-clock_timeout%3D50");
    const RecordsetHandle rows = open(*impatient, notification(id));
    EXPECT_EQ(errorOf([&] { update(*impatient, rows, "Field1", "new"); }), database_error::locked);
    EXPECT_EQ(impatient->getFieldValue(rows, "Field1"), Value("old"));
  }
  update(*desk, open(*desk, notification(id)), "Field1", "new");
  EXPECT_EQ(field(*desk, id, "Field1"), Value("new"));
}

TEST_F(PostgresTest, RowsOfOtherProgramsAreReadAndUnfitValuesRefused) {
  schema.execute("INSERT INTO " + schema.name() +
                 ".ClientNotification (Field1, SentTime) VALUES (NULL, '2026-04-30 14:05:09.4')");
  EXPECT_EQ(errorOf([&] {
              open(*desk, "SELECT Field1 FROM ClientNotification WHERE SentByUserIDNum='x';");
            }),
            database_error::statementFailed)
      << "which fails alone";
  EXPECT_EQ(field(*desk, 1, "SentTime"), Value(DateTime::of(2026, 4, 30, 14, 5, 9)));
  EXPECT_TRUE(field(*desk, 1, "Field1").isNull());
  const RecordsetHandle rows = open(
      *desk, "SELECT AVG(ScheduleIDNum) AS Mean, MAX(SentTime) AS Last FROM ClientNotification;");
  EXPECT_EQ(desk->getFieldValue(rows, "mean"), Value(-1.0));
  EXPECT_EQ(desk->getFieldValue(rows, "LAST"), Value(DateTime::of(2026, 4, 30, 14, 5, 9)));
}

}  // namespace
}  // namespace autonotify::host
