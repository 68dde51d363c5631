#pragma once
// Pictures of windows for a person to look at.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QWidget>

// Saves a picture of the window into $EXAM_SHOTS_DIR when that is set.
inline void SaveShot(QWidget* window, const QString& name) {
    const QByteArray folder = qgetenv("EXAM_SHOTS_DIR");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString file = QString::fromLocal8Bit(folder) + QLatin1Char('/') + name;
    EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
}
