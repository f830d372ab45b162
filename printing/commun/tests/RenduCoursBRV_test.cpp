// The course rendering: its defaults, Effacer, the stored keys read back into a fresh rendering,
// and the content order, which a stored order replaces only when it is whole.

#include "printing/commun/RenduCoursBRV.h"

#include "foundation/properties/Proprietes.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

std::vector<int32_t> Identite() {
    std::vector<int32_t> v(cNombreContenusCours);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

TEST(RenduCoursBRV, DefautsEtEffacer) {
    TRenduCoursBRV r;
    EXPECT_TRUE(r.Matiere.Actif && r.Professeur.Actif && r.ClasseGroupePartie.Actif && r.Salle.Actif);
    EXPECT_FALSE(r.Site.Actif || r.Memo.Actif || r.Groupe.Actif);
    EXPECT_TRUE(r.RenduMatiere.Contains(TRenduCoursBRV::impAffLibelle));
    EXPECT_TRUE(r.RenduProf.Contains(TRenduCoursBRV::impAffProfNom));
    EXPECT_TRUE(r.AvecSiteTous);
    EXPECT_EQ(r.OrdreContenu.Elements(), Identite());

    r.OrdreContenu.SetElement(0, 3);
    r.MettreRenduProf(TRenduCoursBRV::impAffProfCivilite, true);
    r.Effacer();
    EXPECT_FALSE(r.Matiere.Actif || r.Salle.Actif || r.AvecSiteTous);
    EXPECT_EQ(r.RenduProf, TRenduCoursBRV::TypeRenduProf{TRenduCoursBRV::impAffProfNom});
    // Styles and order stay.
    EXPECT_TRUE(r.Matiere.Style.Contains(fsBold));
    EXPECT_EQ(r.OrdreContenu.GetElement(0), 3);
}

TEST(RenduCoursBRV, RelectureDansUnRenduNeuf) {
    TRenduCoursBRV r;
    r.Effacer();
    r.Salle.Activer(true);
    r.Memo.Activer(true);
    r.AvecClasseEleve = true;
    r.AvecSiteTous = true;
    r.MettreRenduMatiere(TRenduCoursBRV::impAffCode, true);
    r.MettreRenduPersonnel(TRenduCoursBRV::impAffPersCivilite, true);
    r.Groupe.Activer(true);   // not stored
    r.AvecSiteSalle = true;   // not stored
    r.Matiere.SetStyle({});   // not stored
    r.OrdreContenu.Inserer(impContenuSalle, impContenuMatiere, true);
    TProprietes p;
    r.EcrireProps(p);

    TRenduCoursBRV relu;
    relu.LireProps(p);
    EXPECT_FALSE(relu.Matiere.Actif || relu.Professeur.Actif);
    EXPECT_TRUE(relu.Salle.Actif && relu.Memo.Actif && relu.AvecClasseEleve && relu.AvecSiteTous);
    EXPECT_EQ(relu.RenduMatiere, r.RenduMatiere);
    EXPECT_EQ(relu.RenduPersonnel, r.RenduPersonnel);
    EXPECT_EQ(relu.OrdreContenu.Elements(), r.OrdreContenu.Elements());
    EXPECT_EQ(relu.OrdreContenu.GetElement(0), int32_t(impContenuSalle));
    EXPECT_FALSE(relu.Groupe.Actif || relu.AvecSiteSalle);
    EXPECT_TRUE(relu.Matiere.Style.Contains(fsBold));
    // The exact keys of the order.
    EXPECT_EQ(p.Get<int32_t>(u"OrdreContenu.Elt_0", -1), int32_t(impContenuSalle));
    EXPECT_EQ(p.Get<TProprietes*>(u"OrdreContenu", nullptr)->NbProprietes(), cNombreContenusCours);
}

TEST(RenduCoursBRV, UnOrdreIncompletLaisseLOrdreCourant) {
    const auto essai = [](auto AModifier) {
        TRenduCoursBRV r;
        r.OrdreContenu.SetElement(0, 21);
        r.OrdreContenu.SetElement(21, 0);
        TProprietes p;
        r.EcrireProps(p);
        AModifier(p);
        TRenduCoursBRV relu;
        relu.LireProps(p);
        return relu.OrdreContenu.Elements();
    };
    EXPECT_EQ(essai([](TProprietes&) {})[0], 21);
    // 21 entries, or position 5 missing: the order read is dropped.
    EXPECT_EQ(essai([](TProprietes& p) { p.Supprimer(u"OrdreContenu.Elt_21", false); }), Identite());
    EXPECT_EQ(essai([](TProprietes& p) {
                  p.Supprimer(u"OrdreContenu.Elt_5", false);
                  p.Ajouter(u"OrdreContenu.Autre", 5);
              }),
              Identite());
}

TEST(RenduCoursBRV, OrdreInserer) {
    TOrdresNodeTreeControl o(4);
    for (int i = 0; i < 4; ++i) o.SetElement(i, i);
    EXPECT_TRUE(o.Inserer(3, 1, true));
    EXPECT_EQ(o.Elements(), (std::vector<int32_t>{0, 3, 1, 2}));
    EXPECT_TRUE(o.Inserer(0, 2, false));
    EXPECT_EQ(o.Elements(), (std::vector<int32_t>{3, 1, 2, 0}));
    EXPECT_FALSE(o.Inserer(7, 1, true));
    EXPECT_EQ(o.GetOrdre(2), 2);
    EXPECT_EQ(o.GetOrdre(9), -1);
}

} // namespace
