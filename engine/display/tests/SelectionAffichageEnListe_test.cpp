// Selection codes of the list displays over a small school in service: every display kind with
// its mother resources encodes and decodes back, the largest idents keep their bit 31 apart,
// and the codes that designate nothing fail.

#include "engine/display/SelectionAffichageEnListe.h"

#include "engine/tests/BaseMoteurEssai.h"

#include <gtest/gtest.h>

namespace essai_selection_affichage_en_liste {

class Selections : public BaseMoteurEssai {
protected:
    void TearDown() override {
        LibererSelectionsSansFenetre();
        BaseMoteurEssai::TearDown();
    }
    // A row whose ident is the one given.
    template <class TTable, class T>
    static uint32_t AvecIdent(TTable* ATable, T ARecord, uint32_t AIdent) {
        ARecord.Ident = AIdent;
        return ATable->CreerArticleSansControle(ARecord);
    }
};

struct Decode {
    uint32_t Mere, GenreMere, Fille, GenreFille;
    friend bool operator==(const Decode&, const Decode&) = default;
};

TEST_F(Selections, EncodeThenDecodeOverEveryKindWithItsMother) {
    const uint32_t classe = UneClasse();
    const uint32_t partie = Partie(classe);
    const uint32_t groupe = UnGroupe();
    Composante(groupe, PartieDivision, partie);
    const uint32_t lien = B->XiRelationGroupeComposante()->ChercherRelation(groupe, PartieDivision, partie);
    const uint32_t racine = UneSalle(), sousGroupe = UneSalle(), salle = UneSalle(), seule = UneSalle();
    SalleDansGroupe(racine, sousGroupe);
    SalleDansGroupe(sousGroupe, salle);
    const uint32_t prof = Prof();
    // The largest idents a code can hold, and one whose bit 31 a code must drop.
    TypeClasse c;
    B->XiClasse()->InitialiserArticle(&c);
    c.Nom = u"grande";
    const uint32_t grande = AvecIdent(B->XiClasse(), c, 0x7FFFFFFFu);
    TypePartieDeClasse p{};
    p.Nom = u"grande partie";
    p.NumeroClasse = grande;
    const uint32_t grandePartie = AvecIdent(B->XiPartieDeClasse(), p, 0x7FFFFFFEu);

    const auto ident = [&](TXiClientServeur_* ATable, uint32_t N) { return ATable->IdentDeNumero(N); };
    struct Cas {
        const char* Nom;
        TypeGenreAffichageListe Genre;
        Decode Entree;
        uint32_t Code;
        Decode Sortie;
    };
    const Cas cas[] = {
        {"a course, base coding", gaCours, {7, 0, 7, 0}, 7, {7, 0, 7, 0}},
        {"the largest number, base coding", gaMEF, {0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0}, 0xFFFFFFFFu,
         {0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0}},
        {"a teacher", gaProfesseur, {prof, Professeur, prof, Professeur}, prof, {prof, Professeur, prof, Professeur}},
        {"a class", gaClasse, {classe, Classe, classe, Classe}, ident(B->XiClasse(), classe),
         {classe, Classe, classe, Classe}},
        {"a class part under its class", gaClasse, {classe, Classe, partie, PartieDivision},
         ident(B->XiPartieDeClasse(), partie) | 0x80000000u, {classe, Classe, partie, PartieDivision}},
        {"the largest class ident", gaClasse, {grande, Classe, grande, Classe}, 0x7FFFFFFFu,
         {grande, Classe, grande, Classe}},
        {"the largest part ident", gaClasse, {grande, Classe, grandePartie, PartieDivision}, 0xFFFFFFFEu,
         {grande, Classe, grandePartie, PartieDivision}},
        {"a group", gaGroupe, {groupe, Groupe, groupe, Groupe}, ident(B->XiGroupe(), groupe),
         {groupe, Groupe, groupe, Groupe}},
        {"a class part under its group", gaGroupe, {groupe, Groupe, partie, PartieDivision},
         ident(B->XiRelationGroupeComposante(), lien) | 0x80000000u, {groupe, Groupe, partie, PartieDivision}},
        {"a room under its topmost group", gaSalle, {racine, Salle, salle, Salle}, salle, {racine, Salle, salle, Salle}},
        {"a room in no group is its own mother", gaSalle, {seule, Salle, seule, Salle}, seule,
         {seule, Salle, seule, Salle}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TSelectionAffichageEnListe* s = GetSelectionDuGenre(k.Genre);
        uint32_t code = 0;
        EXPECT_TRUE(s->EncoderSelection(k.Entree.Mere, k.Entree.GenreMere, k.Entree.Fille, k.Entree.GenreFille, code));
        EXPECT_EQ(code, k.Code);
        Decode d{};
        EXPECT_TRUE(s->DecoderSelection(code, d.Mere, d.GenreMere, d.Fille, d.GenreFille));
        EXPECT_EQ(d, k.Sortie);
    }
    // What a resource selected in its list becomes, with the mother of its last part.
    SelectionnerRessource(PartieDivision, partie);
    EXPECT_EQ(GetSelectionClasse()->NumerosSelection(), std::vector<uint32_t>{ident(B->XiPartieDeClasse(), partie) |
                                                                              0x80000000u});
    MemoriserRessourceSelectionnee(Groupe, groupe);
    SelectionnerRessource(PartieDivision, partie);
    EXPECT_EQ(GetSelectionGroupe()->NumeroPremiereSelection(), ident(B->XiRelationGroupeComposante(), lien) | 0x80000000u);
}

TEST_F(Selections, CodesThatCannotBeMadeOrDesignateNothingFail) {
    const uint32_t classe = UneClasse();
    TypeClasse c;
    B->XiClasse()->InitialiserArticle(&c);
    c.Nom = u"sans ident";
    const uint32_t sansIdent = AvecIdent(B->XiClasse(), c, 0);
    const uint32_t groupe = UnGroupe();
    uint32_t code = 99;
    EXPECT_FALSE(GetSelectionClasse()->EncoderSelection(classe, Classe, groupe, Groupe, code));
    EXPECT_EQ(code, 0u) << "a class with a group daughter";
    EXPECT_FALSE(GetSelectionClasse()->EncoderSelection(sansIdent, Classe, sansIdent, Classe, code));
    EXPECT_EQ(code, 0u) << "a class without ident";
    EXPECT_FALSE(GetSelectionSalle()->EncoderSelection(3, Classe, 3, Salle, code));
    EXPECT_FALSE(GetSelectionCours()->EncoderSelection(3, 0, 4, 0, code));

    Decode d{1, 1, 1, 1};
    EXPECT_FALSE(GetSelectionClasse()->DecoderSelection(0x80000000u | 12345, d.Mere, d.GenreMere, d.Fille, d.GenreFille));
    EXPECT_EQ(d.Mere, 0u);
    EXPECT_EQ(d.Fille, 0u);
    d = {1, 1, 1, 1};
    EXPECT_FALSE(GetSelectionGroupe()->DecoderSelection(0x80000000u | 12345, d.Mere, d.GenreMere, d.Fille, d.GenreFille));
    EXPECT_EQ(d, (Decode{0, 0, 0, 0})) << "a group code whose link is missing";
    EXPECT_TRUE(GetSelectionSalle()->DecoderSelection(4242, d.Mere, d.GenreMere, d.Fille, d.GenreFille));
    EXPECT_EQ(d, (Decode{4242, Salle, 4242, Salle})) << "any room code decodes";
}

// The list display's order wins over the ascending one only with more than one element.
class ListeOrdonnee : public TAffichageListeParDefaut {
public:
    int32_t RemplirTableauSelectionnes(TypeListeCardinal& A) override {
        A.Clear();
        A.Append({9, 4});
        return 2;
    }
};

TEST_F(Selections, FirstSelectionFollowsTheListsOrderAndAncestorsKeepSubSelections) {
    ComPtr<IAffichageListeTlx> liste(new ListeOrdonnee);
    TSelectionCours* s = GetSelectionCours();
    EXPECT_EQ(s->NumeroPremiereSelection(liste.get()), 0u);
    s->Ajouter(9u);
    EXPECT_EQ(s->NumeroPremiereSelection(liste.get()), 9u);
    s->Ajouter(4u);
    EXPECT_EQ(s->NumeroPremiereSelection(liste.get()), 9u);
    EXPECT_EQ(s->NumeroPremiereSelection(AffichageListeParDefautUnique()), 4u) << "an empty list: ascending";

    TSelectionMatiere* m = GetSelectionMatiere();
    m->AjouterParAncetre(5, 100);
    m->AjouterParAncetre(6, 100);
    EXPECT_EQ(m->NumerosAncetres(), std::vector<uint32_t>{100});
    EXPECT_EQ(m->GetSelectionAncetre(100)->NumerosSelection(), (std::vector<uint32_t>{5, 6}));
    ViderToutesLesSelections();
    EXPECT_EQ(m->GetSelectionAncetre(100), nullptr);
    EXPECT_EQ(s->NombreSelection(), 0);
    EXPECT_EQ(GetSelectionDuGenre(gaAutre), GetSelectionAucune());
}

} // namespace
