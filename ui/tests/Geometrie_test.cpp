// The plane geometry under the recolouring: piecewise-linear curves, lines and their
// intersections.

#include "foundation/graphics/DroitesParMorceaux.h"

#include <gtest/gtest.h>

TEST(DroitesParMorceaux, InterpolatesAndExtendsItsEndSegments) {
    TDroitesParMorceaux courbe;
    courbe.AjoutePoint(100, 100);
    courbe.AjoutePoint(0, 0);
    courbe.AjoutePoint(50, 80);
    courbe.AjoutePoint(50, 10); // a second point at X 50 is ignored
    const struct {
        double X, Y;
    } cas[] = {{25, 40}, {75, 90}, {100, 100}, {120, 108}, {-10, -16}, {50, 80}, {0, 0}};
    for (const auto& c : cas) {
        double y = 0;
        ASSERT_TRUE(courbe.CalculeYFromX(c.X, y)) << c.X;
        EXPECT_DOUBLE_EQ(y, c.Y) << c.X;
    }
    TDroitesParMorceaux un;
    un.AjoutePoint(1, 1);
    double y = 7;
    EXPECT_FALSE(un.CalculeYFromX(1, y));
    EXPECT_EQ(y, 7) << "output untouched";
}

TEST(Droite2D, EquationValuesAndDegenerateLines) {
    const TDroite2D d(TPoint2D(1, 1), TPoint2D(3, 5), false);
    double a, b, c, y, o;
    ASSERT_TRUE(d.GetEquationForme(a, b, c));
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, -2);
    ASSERT_TRUE(d.CalcYFromX(2, y));
    EXPECT_EQ(y, 3);
    ASSERT_TRUE(d.GetOrd0(o));
    EXPECT_EQ(o, -1);
    EXPECT_TRUE(d.IsPointBelongTo(TPoint2D(2, 3)));

    const TDroite2D nulle;
    EXPECT_FALSE(nulle.GetEquationForme(a, b, c));
    EXPECT_EQ(a, 0);
    const TDroite2D verticale(TPoint2D(0, 1), TPoint2D(2, 0), true);
    y = 9;
    EXPECT_FALSE(verticale.CalcYFromX(2, y));
    EXPECT_EQ(y, 9);
    ASSERT_TRUE(verticale.GetOrd0(o));
    EXPECT_EQ(o, 2);
}

TEST(Droite2D, ParallelsIntersectionsAndDistances) {
    const TDroite2D d1(TPoint2D(1, 1), TPoint2D(0, 0), true), d2(TPoint2D(2, 2), TPoint2D(0, 1), true),
        oppose(TPoint2D(-1, -1), TPoint2D(0, 1), true), axe(TPoint2D(0, 0), TPoint2D(4, 0), false);
    EXPECT_TRUE(d1.EstParallele(d2));
    EXPECT_FALSE(d1.EstParallele(oppose)) << "opposite orientation";
    TPoint2D p(5, 5);
    EXPECT_FALSE(d1.GetPointIntersection(d2, p));
    EXPECT_FALSE(d1.GetPointIntersection(oppose, p)) << "collinear directions have no single point";
    EXPECT_TRUE(p.EstEgalA(TPoint2D(5, 5)));
    ASSERT_TRUE(d1.GetPointIntersection(axe, p));
    EXPECT_TRUE(p.EstEgalA(TPoint2D(0, 0)));
    double distance = 0;
    TPoint2D pied;
    ASSERT_TRUE(axe.DistancePoint(TPoint2D(0, 2), distance, &pied));
    EXPECT_DOUBLE_EQ(distance, 2);
    EXPECT_TRUE(pied.EstEgalA(TPoint2D(0, 0)));
}

TEST(Point2D, ArithmeticAndNorms) {
    const TPoint2D p(3, 4);
    EXPECT_TRUE(p.Divise(0).EstEgalA(p));
    EXPECT_DOUBLE_EQ(p.Norme(), 5);
    EXPECT_DOUBLE_EQ(TPoint2D(3e300, 4e300).Norme(), 5e300) << "no overflow";
    TPoint2D n;
    ASSERT_TRUE(p.GetVecteurNormal(&n, true));
    EXPECT_TRUE(n.EstEgalA(TPoint2D(0.8, -0.6)));
    EXPECT_FALSE(TPoint2D().GetVecteurNormal(&n, true));
    EXPECT_FALSE(p.GetVecteurNormal(nullptr, true));
    TPoint2D nul;
    EXPECT_FALSE(nul.Normalise());
    EXPECT_EQ(TPoint2D::Determinant(TPoint2D(1, 2), TPoint2D(3, 4)), -2);
}
