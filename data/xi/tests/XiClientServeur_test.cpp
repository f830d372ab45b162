#include "data/xi/Referencements.h"
#include "data/xi/XiClientServeur.h"
#include "data/xi/XiTypes.h"
#include "foundation/product/OptionsLibrairies.h"

#include <gtest/gtest.h>

enum TypeGenreRessourceEssai : uint8_t { grProf, grSalle, grAucun };
TLX_ENUM(TypeGenreRessourceEssai, grProf, grSalle, grAucun)
enum TypeCreneau : uint8_t { crMatin, crSoir };
TLX_ENUM(TypeCreneau, crMatin, crSoir)

struct TypeNom {
    uint32_t Ident;
    String Nom;
};
TLX_RECORD(TypeNom, Ident, Nom)

struct TypeEleve {
    uint32_t Ident;
    String Nom;
    uint32_t NumeroClasse; // required
    uint32_t IdentTuteur;  // a teacher, by ident, optional
    uint32_t NumeroFrere;  // a pupil, optional
};
TLX_RECORD(TypeEleve, Ident, Nom, NumeroClasse, IdentTuteur, NumeroFrere)

struct TypeCours {
    uint32_t Ident;
    TypeGenreRessourceEssai Genre;
    uint32_t NumeroRessource;
    TTableauIndexe<TypeCreneau, uint32_t> NumeroEleves;
};
TLX_RECORD(TypeCours, Ident, Genre, NumeroRessource, NumeroEleves)

// A message whose recipient's kind is kept as the integer of its ordinal.
struct TypeMessage {
    uint32_t Ident;
    int32_t _Genre;
    uint32_t NumeroDestinataire;
};
TLX_RECORD(TypeMessage, Ident, _Genre, NumeroDestinataire)

namespace {

using Numeros = std::vector<uint32_t>;

class TXiNom : public TXiClientServeur<TypeNom> {
public:
    TXiNom() { DeclarerIndex(true, {u"Nom"}); }
};
class TXiClasse : public TXiNom {};
class TXiProf : public TXiNom {};

class TXiEleve : public TXiClientServeur<TypeEleve> {
public:
    TXiEleve(TXiClasse* AClasses, TXiProf* AProfs) : FClasses(AClasses), FProfs(AProfs) {}
    void DeclarerReferencements() override {
        DeclarerReferencement(u"NumeroClasse", FClasses, false);
        DeclarerReferencementParIdent(u"IdentTuteur", FProfs, true);
        DeclarerReferencement(u"NumeroFrere", this, true);
    }

private:
    TXiClasse* FClasses;
    TXiProf* FProfs;
};

class TXiCours : public TXiClientServeur<TypeCours> {
public:
    explicit TXiCours(TXiEleve* AEleves) : FEleves(AEleves) {}
    void DeclarerReferencements() override {
        DeclarerReferencementParGenre(u"NumeroRessource", u"Genre", true, false,
                                      TypeInfo<TypeGenreRessourceEssai>());
        DeclarerReferencement(u"NumeroEleves[*]", FEleves, true);
    }

private:
    TXiEleve* FEleves;
};

class TXiMessage : public TXiClientServeur<TypeMessage> {
public:
    void DeclarerReferencements() override {
        DeclarerReferencementParGenre<TypeGenreRessourceEssai>(u"NumeroDestinataire", u"_Genre", true);
    }
};

class TOptionDebugXiClientServeur {
public:
    explicit TOptionDebugXiClientServeur(bool AValeur) : FAncienne(OptionsLibrairies.debug) {
        OptionsLibrairies.debug = AValeur;
    }
    ~TOptionDebugXiClientServeur() { OptionsLibrairies.debug = FAncienne; }

private:
    bool FAncienne;
};

// A small base: classes, teachers, rooms, pupils and lessons, declared in order.
class XiClientServeur : public ::testing::Test {
protected:
    XiClientServeur() {
        assoc.Declarer(grProf, &profs);
        assoc.Declarer(grSalle, &salles);
        for (TXiClientServeur_* t :
             std::initializer_list<TXiClientServeur_*>{&classes, &profs, &salles, &eleves, &cours}) {
            t->SetAssocGenre(&assoc);
            t->DeclarerReferencements();
        }
        c1 = Nom(classes, u"6A");
        c2 = Nom(classes, u"6B");
        p1 = Nom(profs, u"Martin");
        s1 = Nom(salles, u"S1");
    }
    uint32_t Nom(TXiNom& T, const char16_t* ANom) {
        TypeNom r{0, ANom};
        return T.CreerArticle(r);
    }
    uint32_t Eleve(const char16_t* ANom, uint32_t AClasse, uint32_t ATuteur = 0, uint32_t AFrere = 0) {
        TypeEleve r{0, ANom, AClasse, ATuteur, AFrere};
        return eleves.CreerArticle(r);
    }
    TypeEleve LireEleve(uint32_t N) {
        TypeEleve r;
        eleves.LireArticle(N, r);
        return r;
    }

    TAssocParGenreValeurEtTable assoc;
    TXiClasse classes;
    TXiProf profs;
    TXiNom salles;
    TXiEleve eleves{&classes, &profs};
    TXiCours cours{&eleves};
    uint32_t c1, c2, p1, s1;
};

TEST_F(XiClientServeur, CreationGivesIdentsThatFindTheirArticles) {
    EXPECT_EQ(classes.IdentDeNumero(c1), 1u);
    EXPECT_EQ(classes.IdentDeNumero(c2), 2u);
    EXPECT_EQ(classes.NumeroDeIdent(2), c2);
    EXPECT_EQ(classes.NumeroDeIdent(7), 0u);
    // Found by value, the index comparing the ident alone.
    EXPECT_EQ(classes.IndexIdent()->CleDirecte().Genre, cleU32);
    EXPECT_EQ(classes.IndexIdent()->ChercherValeur(1), c1);
    EXPECT_EQ(classes.NumeroDeIdentVerifie(0), 0u);
    EXPECT_THROW(classes.NumeroDeIdentVerifie(7), EExceptionArticleInexistant);
    EXPECT_THROW(classes.IdentDeNumeroVerifie(9), EExceptionArticleInexistant);
    Numeros parIdent;
    classes.NumerosParIdent(parIdent);
    EXPECT_EQ(parIdent, (Numeros{c1, c2}));
}

TEST_F(XiClientServeur, RefusedCreationKeepsTheIdentCounter) {
    TypeNom doublon{0, u"6A"};
    EXPECT_THROW(classes.CreerArticle(doublon), EExceptionCreationImpossible);
    EXPECT_EQ(classes.CompteurIdent(), 2u);
    TypeNom r{0, u"6C"};
    classes.CreerArticle(r);
    EXPECT_EQ(r.Ident, 3u);
}

// A hook whose check fails with an exception.
class THookLevant : public THookXi {
public:
    using THookXi::THookXi;
    bool AvantInsertion(uint32_t, const void*) override { throw EAbort(u"refus"); }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}
};

TEST_F(XiClientServeur, CreationFailingWithAnExceptionKeepsTheIdentCounter) {
    auto* hook = new THookLevant(&classes);
    classes.AjouterHook(hook);
    TypeNom r{0, u"6C"};
    EXPECT_THROW(classes.CreerArticle(r), EAbort);
    EXPECT_EQ(classes.CompteurIdent(), 2u);
    classes.RetirerHook(hook);
    delete hook;
    classes.CreerArticle(r);
    EXPECT_EQ(r.Ident, 3u);
}

TEST_F(XiClientServeur, RollbackRestoresTheIdentCounter) {
    classes.OuvrirTransaction();
    Nom(classes, u"6C");
    EXPECT_EQ(classes.CompteurIdent(), 3u);
    classes.AnnulerTransaction();
    EXPECT_EQ(classes.CompteurIdent(), 2u);
    EXPECT_EQ(classes.NombreArticles(), 2u);
}

TEST_F(XiClientServeur, CreatingAnArticleThatReferencesAMissingOneChangesNothing) {
    const uint32_t e1 = Eleve(u"Léa", c1);
    const struct { uint32_t Classe, Tuteur, Frere; } cas[] = {{9, 0, 0}, {0, 0, 0}, {c1, 5, 0}, {c1, 0, 7}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Classe << " " << c.Tuteur << " " << c.Frere);
        EXPECT_THROW(Eleve(u"Zoé", c.Classe, c.Tuteur, c.Frere), EExceptionReferencementInvalide);
        EXPECT_EQ(eleves.NombreArticles(), 1u);
        EXPECT_EQ(eleves.CompteurIdent(), 1u);
    }
    const uint32_t e2 = Eleve(u"Tom", c2, profs.IdentDeNumero(p1), e1);
    EXPECT_TRUE(eleves.ReferencesValides(e2));
    EXPECT_TRUE(eleves.ArticleReference(e1));
    EXPECT_FALSE(eleves.ArticleReference(e2));
}

TEST_F(XiClientServeur, ModifyingChecksOnlyTheReferencesItChanges) {
    const uint32_t e1 = Eleve(u"Léa", c1);
    TypeEleve r = LireEleve(e1);
    r.NumeroClasse = 9;
    EXPECT_THROW(eleves.ModifierArticle(e1, r), EExceptionReferencementInvalide);
    EXPECT_EQ(LireEleve(e1).NumeroClasse, c1);

    // A stored reference that became invalid does not block other changes.
    TypeEleve casse = LireEleve(e1);
    casse.NumeroClasse = 9;
    eleves.ModifierArticleSansControle(e1, casse);
    casse.Nom = u"Léa B.";
    EXPECT_TRUE(eleves.ModifierArticle(e1, casse));
    EXPECT_FALSE(eleves.ReferencesValides(e1));

    TypeEleve autreIdent = LireEleve(e1);
    autreIdent.Ident = 40;
    try {
        eleves.ModifierArticle(e1, autreIdent);
        FAIL();
    } catch (const EExceptionModificationIdent& e) {
        EXPECT_EQ(e.Message(), u"Tentative de modification d'un champ protégé (ident)");
    }
    EXPECT_THROW(eleves.ModifierArticle(77, autreIdent), EExceptionArticleInexistant);
}

TEST_F(XiClientServeur, DeletingAReferencedArticleIsRefused) {
    const uint32_t e1 = Eleve(u"Léa", c1);
    const uint32_t e2 = Eleve(u"Tom", c1, 0, e1);
    EXPECT_EQ(classes.NombreReferences(c1), 2u);
    Numeros refs;
    classes.NumerosReferencants(c1, &eleves, refs);
    EXPECT_EQ(refs, (Numeros{e1, e2}));
    EXPECT_TRUE(classes.EstReference(c1, &eleves));
    EXPECT_FALSE(classes.EstReference(c1, &cours));
    EXPECT_THROW(classes.Supprimer(c1), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(eleves.Supprimer(e1), EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(classes.NombreArticles(), 2u);
    EXPECT_EQ(eleves.NombreArticles(), 2u);
    EXPECT_TRUE(classes.Supprimer(c2));
    EXPECT_THROW(classes.Supprimer(c2), EExceptionArticleInexistant);

    // Referenced only by itself: deleted.
    TypeEleve r = LireEleve(e2);
    r.NumeroFrere = e2;
    eleves.ModifierArticle(e2, r);
    EXPECT_EQ(eleves.NombreReferences(e2), 0u);
    EXPECT_TRUE(eleves.Supprimer(e2));
    EXPECT_TRUE(eleves.Supprimer(e1));
}

TEST_F(XiClientServeur, TeacherReferencedByIdentIsFoundThroughIt) {
    const uint32_t e1 = Eleve(u"Léa", c1, profs.IdentDeNumero(p1));
    Numeros refs;
    profs.NumerosReferencants(p1, &eleves, refs);
    EXPECT_EQ(refs, Numeros{e1});
    EXPECT_THROW(profs.Supprimer(p1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(XiClientServeur, NullIdentReferencesDesignateNoArticle) {
    Eleve(u"Léa", c1); // no tutor: IdentTuteur 0
    const uint32_t absent = 9;
    EXPECT_FALSE(profs.ArticleReference(absent));
    EXPECT_EQ(profs.NombreReferences(absent), 0u);
    Numeros refs;
    profs.NumerosReferencants(absent, &eleves, refs);
    EXPECT_TRUE(refs.empty());
    EXPECT_THROW(profs.Supprimer(absent), EExceptionArticleInexistant);
    // An article without ident is referenced by nobody either.
    TypeNom sansIdent{0, u"Durand"};
    const uint32_t p2 = profs.Inserer(&sansIdent);
    EXPECT_EQ(profs.NombreReferences(p2), 0u);
    EXPECT_TRUE(profs.Supprimer(p2));
}

TEST_F(XiClientServeur, DeferredCheckAcceptsNullsUntilItIsCleared) {
    eleves.SetVerificationDifferee(true);
    const uint32_t e1 = Eleve(u"Léa", 0);
    EXPECT_THROW(Eleve(u"Tom", 9), EExceptionReferencementInvalide); // only nulls pass
    EXPECT_THROW(eleves.SetVerificationDifferee(false), EExceptionReferencementInvalide);
    EXPECT_TRUE(eleves.VerificationDifferee());
    TypeEleve r = LireEleve(e1);
    r.NumeroClasse = c2;
    eleves.ModifierArticle(e1, r);
    eleves.SetVerificationDifferee(false);
    EXPECT_FALSE(eleves.VerificationDifferee());
}

TEST_F(XiClientServeur, ForbiddenValuesAreInvalidThoughTheArticleExists) {
    eleves.DeclarerValeurInterdite(u"NumeroClasse", c2);
    EXPECT_THROW(Eleve(u"Léa", c2), EExceptionReferencementInvalide);
    EXPECT_NE(Eleve(u"Léa", c1), 0u);
    try {
        eleves.DeclarerValeurInterdite(u"Inconnu", 1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Reference champ invalide : Inconnu");
    }
    try {
        eleves.DeclarerValeurInterdite(u"Nom", 1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Referencement non declare sur champ : Nom");
    }
}

TEST_F(XiClientServeur, GenreChoosesTheReferencedTable) {
    TypeCours r{};
    r.Genre = grProf;
    r.NumeroRessource = p1;
    const uint32_t k1 = cours.CreerArticle(r);
    r.Genre = grSalle;
    r.NumeroRessource = 5;
    EXPECT_THROW(cours.CreerArticle(r), EExceptionReferencementInvalide);
    r.NumeroRessource = s1;
    const uint32_t k2 = cours.CreerArticle(r);
    r.Genre = grAucun; // no table: any value
    r.NumeroRessource = 99;
    EXPECT_NE(cours.CreerArticle(r), 0u);
    // Beyond the enumeration's range a genre names no table: a number with it is refused, no
    // number is accepted as the null reference it is.
    r.Genre = TypeGenreRessourceEssai(200);
    EXPECT_THROW(cours.CreerArticle(r), EExceptionReferencementInvalide);
    r.NumeroRessource = 0;
    EXPECT_NE(cours.CreerArticle(r), 0u);
    Numeros refs;
    profs.NumerosReferencants(p1, &cours, refs);
    EXPECT_EQ(refs, Numeros{k1});
    salles.NumerosReferencants(s1, &cours, refs);
    EXPECT_EQ(refs, Numeros{k2});
    cours.DeclarerValeurInterditeParGenre(u"NumeroRessource", grSalle, s1);
    r.Genre = grSalle;
    r.NumeroRessource = s1;
    EXPECT_THROW(cours.CreerArticle(r), EExceptionReferencementInvalide);
}

// An integer genre is read whole: a value beyond the enumeration names no table, even when its
// low byte would name one, so a number with it is refused.
TEST_F(XiClientServeur, IntegerGenreOutOfItsEnumerationRefusesANumber) {
    TXiMessage messages;
    messages.SetAssocGenre(&assoc);
    messages.DeclarerReferencements();
    const struct {
        int32_t Genre;
        uint32_t Numero;
        bool Accepte;
    } cas[] = {{grProf, p1, true},    {grProf, 9, false},  {grAucun, 9, true},    {0x100 + grProf, p1, false},
               {3, p1, false},        {-1, p1, false},     {3, 0, true},          {0x100 + grSalle, 0, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Genre);
        TypeMessage m{0, c.Genre, c.Numero};
        if (c.Accepte)
            EXPECT_NO_THROW(messages.CreerArticle(m));
        else
            EXPECT_THROW(messages.CreerArticle(m), EExceptionReferencementInvalide);
    }
    TypeMessage m{0, grProf, p1};
    const uint32_t k = messages.CreerArticle(m);
    Numeros refs;
    profs.NumerosReferencants(p1, &messages, refs);
    EXPECT_EQ(refs, (Numeros{1, k}));
}

TEST_F(XiClientServeur, ArrayFieldReferencesEveryElement) {
    const uint32_t e1 = Eleve(u"Léa", c1);
    TypeCours r{};
    r.Genre = grAucun;
    r.NumeroEleves[crSoir] = e1;
    const uint32_t k = cours.CreerArticle(r);
    r.NumeroEleves[crMatin] = 8;
    EXPECT_THROW(cours.CreerArticle(r), EExceptionReferencementInvalide);
    EXPECT_EQ(cours.Referencements().size(), 3u);
    Numeros refs;
    eleves.NumerosReferencants(e1, &cours, refs);
    EXPECT_EQ(refs, Numeros{k});
}

TEST_F(XiClientServeur, MessagesNameTheReferencingsInDebugMode) {
    const uint32_t e1 = Eleve(u"Léa", c1);
    TOptionDebugXiClientServeur debug(true);
    try {
        Eleve(u"Tom", 9, 0, 8);
        FAIL();
    } catch (const EExceptionReferencementInvalide& e) {
        EXPECT_EQ(e.Message(),
                  u"Erreur de référencement : TXiClientServeur_ : NumeroClasse -> TXiClientServeur_, "
                  u"TXiClientServeur_ : (null_ok) NumeroFrere -> TXiClientServeur_");
        EXPECT_EQ(e.FReferencements.size(), 2u);
    }
    try {
        classes.Supprimer(c1);
        FAIL();
    } catch (const EExceptionReferencementArticleSurSuppression& e) {
        EXPECT_EQ(e.Message(), u"Tentative de suppression d'un article référencé : "
                               u"TXiClientServeur_ : NumeroClasse -> TXiClientServeur_[" +
                                   IntToStr(e1) + u"]");
        EXPECT_EQ(e.FNumeroArticle, c1);
    }
    TOptionDebugXiClientServeur sansDebug(false);
    try {
        classes.Supprimer(c1);
        FAIL();
    } catch (const EExceptionReferencementArticleSurSuppression& e) {
        EXPECT_EQ(e.Message(), u"Tentative de suppression d'un article référencé");
        EXPECT_TRUE(e.FReferencements.empty());
    }
    EXPECT_EQ(eleves.Referencements()[1]->ToString(),
              u"TXiClientServeur_ : (par_ident, null_ok) IdentTuteur -> TXiClientServeur_");
    EXPECT_EQ(cours.Referencements()[0]->ToString(),
              u"TXiClientServeur_ : (null_ok) NumeroRessource -> Table du genre Genre");
}

// A handler receives the checked changes instead of the table.
class TGestionnaireEssai : public TObjetInterfacable, public virtual IPersistanceXi {
    TLX_CLASS(TGestionnaireEssai, TObjetInterfacable)
    TLX_INTERFACES(IPersistanceXi)
public:
    TGestionnaireEssai() : TObjetInterfacable(false) {}
    uint32_t Creer(void*) override { return 42; }
    bool Modifier(uint32_t, void*) override { return false; }
    bool Supprimer(uint32_t) override { return true; }
    String GetNom() override { return u"essai"; }
};
const TGestionnaireEssai::TDescripteur TGestionnaireEssai::ClassInfo =
    TGestionnaireEssai::TDescripteur::Of<TGestionnaireEssai>(u"TGestionnaireEssai",
                                                             &TObjetInterfacable::ClassInfo);

TEST_F(XiClientServeur, HandlerTakesCheckedChangesAfterTheChecks) {
    TGestionnaireEssai gestionnaire;
    classes.SetGestionnaireOperations(&gestionnaire);
    TypeNom r{0, u"6C"};
    EXPECT_EQ(classes.CreerArticle(r), 42u);
    EXPECT_EQ(r.Ident, 0u); // the handler gives idents
    EXPECT_FALSE(classes.ModifierArticle(c1, TypeNom{1, u"6Z"}));
    EXPECT_TRUE(classes.Supprimer(c2));
    EXPECT_EQ(classes.NombreArticles(), 2u);
    Eleve(u"Léa", c1);
    EXPECT_THROW(classes.Supprimer(c1), EExceptionReferencementArticleSurSuppression);
    classes.SetGestionnaireOperations(nullptr);
}

// A table class with a default article and a check of its own.
class TXiMatieres : public TXiClientServeur<TypeNom> {
public:
    static const TDescripteur ClassInfo;
    TClass ClassType() const override { return &ClassInfo; }
    void RemplirArticleDefaut(TypeNom& ARecord) override {
        TXiClientServeur::RemplirArticleDefaut(ARecord);
        ARecord.Nom = u"(sans nom)";
    }
    bool EstSupprimable(uint32_t) override { return false; }
};
const TXiMatieres::TDescripteur TXiMatieres::ClassInfo =
    TXiMatieres::TDescripteur::Of<TXiMatieres>(u"TXiMatieres", &TXiClientServeur_::ClassInfo);

TEST_F(XiClientServeur, EmptyCopyIsOfTheTablesOwnClass) {
    TXiMatieres matieres;
    std::unique_ptr<TXiClientServeur_> copie(matieres.CreerTableVide());
    ASSERT_NE(dynamic_cast<TXiMatieres*>(copie.get()), nullptr);
    EXPECT_EQ(copie->NombreArticles(), 0u);
    EXPECT_NE(copie->IndexIdent(), nullptr);
    TypeNom r;
    copie->InitialiserArticle(&r);
    EXPECT_EQ(r.Nom, u"(sans nom)");
    EXPECT_EQ(copie->Creer(&r), 1u);
    EXPECT_FALSE(copie->EstSupprimable(1));

    std::unique_ptr<TXiClientServeur_> nomsSeuls(TXiClientServeur<TypeNom>().CreerTableVide());
    EXPECT_EQ(typeid(*nomsSeuls), typeid(TXiClientServeur<TypeNom>));
    // A class that its virtual constructor cannot build says so rather than losing its overrides.
    EXPECT_THROW(std::unique_ptr<TXiClientServeur_>(eleves.CreerTableVide()), EOperationImpossibleCS);
}

} // namespace
