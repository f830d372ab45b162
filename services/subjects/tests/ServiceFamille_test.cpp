// Families and their genres: a genre the family's links use is refused, a family keeps at least
// one genre, a refused family in an array keeps what its own call committed; a deletion takes its
// links through their service.

#include "server/core/tests/ServeurEssai.h"
#include "services/subjects/tests/FilieresPonderationsEssai.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationFamille.h"

#include <gtest/gtest.h>

namespace {

using essai_serveur::MessageDuRefus;

class ServiceFamille : public ::testing::Test {
protected:
    uint32_t Famille(const String& ANom, TypeGenresFamille AGenres) {
        uint32_t n = 0;
        B.Service<IServiceFamille>()->Creer(ANom, AGenres, n);
        return n;
    }
    TypeGenresFamille Genres(uint32_t AFamille) const {
        return B.Base()->XiFamille()->GetArticleExistant(AFamille)->Contenu().GenresFamille;
    }
    // A class among the family's elements, written as the links' service would.
    uint32_t LierUneClasse(uint32_t AFamille) {
        TypeRelationFamille r{};
        B.Base()->XiRelationFamille()->RemplirArticleDefaut(r);
        r.Ident = B.Base()->XiRelationFamille()->ProchainIdent();
        r.NumeroElement = B.NouvelleClasse(u"C" + String(1, char16_t(u'A' + r.Ident % 26)));
        r.NumeroFamille = AFamille;
        r.GenreFamilleElement = FAM_Classe;
        return B.Base()->XiRelationFamille()->CreerArticleSansControle(r);
    }
    static int32_t Erreurs(IResultat* AResultat) {
        auto t = Supports<IResultatOperationTableau>(ComPtr<IResultat>(AResultat));
        return t ? t->NombreErreurs() : 0;
    }
    TBaseFilieresPonderationsEssai B;
};

} // namespace

TEST_F(ServiceFamille, GenresChangeUnlessTheLinksUseThemAndTheLastOneStays) {
    ComPtr<IServiceFamille> s = B.Service<IServiceFamille>();
    const TypeGenresFamille classe{FAM_Classe}, salle{FAM_Salle};
    struct Cas {
        const char* Libelle;
        TypeGenresFamille Initiaux, Ajoutes, Soustraits;
        bool AvecLien;
        TypeOptionOperationTableau Option;
        TypeGenresFamille Attendus;
        int32_t Refus; // -1: the call raises
    };
    const Cas cas[] = {
        {"a used genre refused, the other added", classe, salle, classe, true, OOT_ContinuerSiErreur,
         {FAM_Classe, FAM_Salle}, 1},
        {"the first refusal undoes the call", classe, salle, classe, true, OOT_AnnulerSiErreur, classe, -1},
        {"the only genre replaced", classe, salle, classe, false, OOT_ContinuerSiErreur, salle, 0},
        {"added when lacking, tested when held", {FAM_Classe, FAM_Eleve}, {FAM_Classe, FAM_Salle},
         {FAM_Classe, FAM_Salle}, false, OOT_ContinuerSiErreur, {FAM_Eleve, FAM_Salle}, 0},
        {"the last genre kept", classe, {}, classe, false, OOT_ContinuerSiErreur, classe, 0},
    };
    int k = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t f = Famille(u"F" + String(1, char16_t(u'0' + k++)), c.Initiaux);
        if (c.AvecLien) LierUneClasse(f);
        if (c.Refus < 0) {
            EXPECT_FALSE(MessageDuRefus([&] { s->ModifierGenres(f, c.Ajoutes, c.Soustraits, c.Option); }).empty());
        } else {
            ComPtr<IResultat> r = s->ModifierGenres(f, c.Ajoutes, c.Soustraits, c.Option);
            EXPECT_EQ(Erreurs(r.get()), c.Refus);
        }
        EXPECT_EQ(Genres(f), c.Attendus);
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
    // Taking the only genre away changes nothing and raises nothing.
    const uint32_t seule = Famille(u"Seule", classe);
    s->EnleverGenre(seule, FAM_Classe);
    EXPECT_EQ(Genres(seule), classe);
}

TEST_F(ServiceFamille, ARefusedFamilyOfAnArrayKeepsWhatItsOwnCallChanged) {
    const uint32_t liee = Famille(u"Liée", {FAM_Classe}), libre = Famille(u"Libre", {FAM_Classe});
    LierUneClasse(liee);
    ComPtr<IResultat> r = B.Service<IServiceFamille>()->ModifierGenresTableau(
        std::vector<uint32_t>{liee, libre}, {FAM_Salle}, {FAM_Classe}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    auto tableau = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(tableau);
    std::vector<uint32_t> echecs;
    tableau->NumerosEnErreur(echecs);
    EXPECT_EQ(echecs, std::vector<uint32_t>{liee});
    EXPECT_EQ(tableau->NombreReussites(), 1);
    EXPECT_EQ(Genres(liee), (TypeGenresFamille{FAM_Classe, FAM_Salle}));
    EXPECT_EQ(Genres(libre), TypeGenresFamille{FAM_Salle});
}

TEST_F(ServiceFamille, ADeletionTakesTheLinksThroughTheirService) {
    const uint32_t f = Famille(u"Options", {FAM_Classe});
    const uint32_t lien = LierUneClasse(f);
    // No links' service in the list: the family stays.
    EXPECT_NE(MessageDuRefus([&] { B.Service<IServiceFamille>()->Supprimer(f); }).find(u"Service non recensé"),
              String::npos);
    EXPECT_TRUE(B.Base()->XiFamille()->Existe(f));
    TRemplacantEssai& liens = B.Remplacer<IServiceRelationFamille>();
    auto* b = B.Base();
    liens.Actions[IServiceRelationFamille::kNumero_SupprimerTableau] = [b](TCadreAppel c) {
        for (uint32_t l : *static_cast<std::span<const uint32_t>*>(c[1])) b->XiRelationFamille()->Supprimer(l);
    };
    B.Service<IServiceFamille>()->Supprimer(f);
    EXPECT_FALSE(B.Base()->XiFamille()->Existe(f));
    EXPECT_FALSE(B.Base()->XiRelationFamille()->Existe(lien));
    // The array form collects refusals only: no success is counted.
    const uint32_t deux[] = {Famille(u"Sport", {FAM_Classe}), Famille(u"Arts", {FAM_Classe})};
    ComPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(
        B.Service<IServiceFamille>()->SupprimerTableau(deux, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreReussites(), 0);
    EXPECT_FALSE(B.Base()->XiFamille()->Existe(deux[1]));
}
