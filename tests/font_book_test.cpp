// Where the faces come from, and what the user is told when one is missing.
#include "framework/FontBook.h"

#include <gtest/gtest.h>

namespace {

TEST(FontBook, FindsWinesBitmapSansSerifAndTellsNothing)
{
    const FontBook fonts;
    EXPECT_TRUE(fonts.hasBitmapStrikes()) << "scripts/setup installs fonts-wine";
    EXPECT_EQ(fonts.missingFontNotice(), QString());
}

TEST(FontBook, WithoutTheBitmapFaceNamesTheFileAndThePackage)
{
    const FontBook fonts(QStringLiteral("/nonexistent/sserife.fon"));
    EXPECT_FALSE(fonts.hasBitmapStrikes());
    const QString notice = fonts.missingFontNotice();
    EXPECT_TRUE(notice.contains(QStringLiteral("sserife.fon"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("fonts-wine"))) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QLatin1Char('\n'))) << "one line";
    // The texts are still drawn, with the scalable face.
    EXPECT_GT(fonts.face(FontSpec()).advance(QLatin1Char('a')), 0);
}

} // namespace
