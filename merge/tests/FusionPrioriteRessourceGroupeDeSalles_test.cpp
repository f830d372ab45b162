// Resources' priorities within room groups carried into a destination that gives priorities
// of its own: placed after the destination's in a merge, unchanged in a conversion, kept only
// for a group of several rooms, met again by a second run.

#include "merge/tables/FusionPrioriteRessourceGroupeDeSalles.h"
#include "merge/tables/FusionSalle.h"
#include "merge/tables/FusionSite.h"
#include "merge/tests/FusionsClassesEssai.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace essai_fusion_priorite_ressource_groupe_de_salles {

class FusionPrioriteRessourceGroupeDeSalles : public ::testing::Test, protected TClassesEssai {
protected:
    static uint32_t Salle(TBaseBrvFusionEssai& B, const String& ANom, int32_t AOccurrences) {
        TXiSalle* salles = B.Base()->XiSalle();
        TypeSalle s{};
        salles->RemplirArticleDefaut(s);
        s.Nom = ANom;
        s.NombreDOccurences = AOccurrences;
        return salles->CreerArticle(s);
    }
    static void Priorite(TBaseBrvFusionEssai& B, uint32_t AGroupe, uint32_t AClasse, uint32_t APriorite) {
        TypePrioriteRessourceGroupeDeSalles p{0, AGroupe, AClasse, ::Classe, APriorite};
        ASSERT_NE(B.Base()->XiPrioriteRessourceGroupeDeSalles()->CreerArticle(p), 0u);
    }
    static ComPtr<IErreur> Fusionner(TBaseBrvFusionEssai& ASource, TBaseBrvFusionEssai& ADestination,
                                     TypeModeFusion AMode) {
        return FusionnerClassesEssai(ASource, ADestination, AMode, [](TFusionBases& f) {
            const TypeModesFusion modes{MF_Fusion, MF_Conversion};
            f.AjouterFusionTable(new TFusionSite(modes));
            f.AjouterFusionTable(new TFusionSalle(modes));
            f.AjouterFusionTable(new TFusionPrioriteRessourceGroupeDeSalles(modes));
        });
    }
    // "group class" -> priority.
    static std::map<std::string, uint32_t> Priorites(TBaseXiBrv* B) {
        std::map<std::string, uint32_t> r;
        for (uint32_t n : *B->XiPrioriteRessourceGroupeDeSalles()) {
            TypePrioriteRessourceGroupeDeSalles p{};
            B->XiPrioriteRessourceGroupeDeSalles()->LireArticle(n, p);
            TypeSalle s{};
            B->XiSalle()->LireArticle(p.NumeroGroupeDeSalles, s);
            TypeClasse k{};
            B->XiClasse()->LireArticle(p.NumeroRessource, k);
            r[ToUtf8(s.Nom) + " " + ToUtf8(k.Nom)] = p.PrioriteRessource;
        }
        return r;
    }
};

TEST_F(FusionPrioriteRessourceGroupeDeSalles, LesPrioritesDeLaSourceViennentApresCellesDeLaDestination) {
    struct Cas {
        TypeModeFusion Mode;
        uint32_t Attendue;
    };
    for (const Cas& c : {Cas{MF_Fusion, 1 + 2 + 1}, Cas{MF_Conversion, 1}}) {
        SCOPED_TRACE(ToUtf8(GetEnumName(c.Mode)));
        TBaseBrvFusionEssai source, destination;
        Salle(destination, u"Gymnase", 2);
        const uint32_t labos = Salle(destination, u"Labos", 3);
        Priorite(destination, labos, Classe(destination, u"3B"), 2);
        Priorite(destination, labos, Classe(destination, u"3C"), 1);
        const uint32_t labosSrc = Salle(source, u"Labos", 3);
        const uint32_t salle = Salle(source, u"S1", 1);
        const uint32_t troisA = Classe(source, u"3A");
        Priorite(source, labosSrc, troisA, 1);
        Priorite(source, salle, troisA, 1); // a single room is no group

        EXPECT_EQ(TexteFusionEssai(Fusionner(source, destination, c.Mode)), "");
        const std::map<std::string, uint32_t> apres = Priorites(destination.Base());
        EXPECT_EQ(apres, (std::map<std::string, uint32_t>{{"Labos 3A", c.Attendue}, {"Labos 3B", 2}, {"Labos 3C", 1}}));

        EXPECT_EQ(TexteFusionEssai(Fusionner(source, destination, c.Mode)), "");
        EXPECT_EQ(Priorites(destination.Base()), apres) << "merged again: nothing added";
    }
}

} // namespace essai_fusion_priorite_ressource_groupe_de_salles
