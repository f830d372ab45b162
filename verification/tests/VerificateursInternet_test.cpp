// The web publication tables' verifiers over a base with its services: each broken reference
// reported by a check, then deleted or cleared by a correcting run; the audience links'
// existence rules run alone.

#include "verification/tables/VerificateurInternetCategorie.h"
#include "verification/tables/VerificateurInternetEvenement.h"
#include "verification/tables/VerificateurInternetInfosDiverses.h"
#include "verification/tables/VerificateurInternetListeReponse.h"
#include "verification/tables/VerificateurInternetRelationActualiteDocJointEtablissement.h"
#include "verification/tables/VerificateurInternetRelationActualitePublic.h"
#include "verification/tables/VerificateurInternetRelationEvenementDocJointEtablissement.h"
#include "verification/tables/VerificateurInternetRelationEvenementPublic.h"
#include "verification/tables/VerificateurInternetRelationRepasAliment.h"
#include "verification/tables/VerificateurInternetReponseQuest.h"
#include "verification/tests/BaseServicesEssai.h"

#include "foundation/rtl/Format.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"
#include "tables/web/TableBrv_InternetAliment.h"
#include "tables/web/TableBrv_InternetCategorie.h"
#include "tables/web/TableBrv_InternetEnumere.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetListeReponse.h"
#include "tables/web/TableBrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"
#include "tables/web/TableBrv_InternetRelationRepasAliment.h"
#include "tables/web/TableBrv_InternetRepas.h"
#include "tables/web/TableBrv_InternetReponseQuest.h"

#include <functional>
#include <gtest/gtest.h>

namespace essai_verificateurs_internet {

// A number no row of any table bears.
constexpr uint32_t Disparu = 777;

struct TBaseInternetEssai : TBaseVerificationEssai {
    template <class T, class X>
    uint32_t Rangee(X* ATable, const std::function<void(T&)>& ARemplir) {
        T r{};
        ATable->RemplirArticleDefaut(r);
        ARemplir(r);
        return Ecrire(ATable, r);
    }
    template <class T, class X>
    T Lire(X* ATable, uint32_t ANumero) const {
        T r{};
        ATable->TryLireArticle(ANumero, r);
        return r;
    }
    uint32_t Professeur() {
        return Rangee<TypeProfesseur>(Base()->XiProfesseur(), [](auto& p) { p.Nom = u"MARTIN"; });
    }
    uint32_t Eleve(const String& ANom) {
        return Rangee<TypeEleve>(Base()->XiEleve(), [&](auto& e) { e.Nom = ANom; });
    }
    uint32_t Categorie() {
        return Rangee<TypeInternetCategorie>(Base()->XiInternetCategorie(), [](auto& c) { c.Nom = u"Club"; });
    }
    uint32_t Info(const String& ATitre) {
        return Rangee<TypeInternetInfosDiverses>(Base()->XiInternetInfosDiverses(), [&](auto& i) {
            i.Titre = ATitre;
            i.NumeroCategorie = Categorie_;
        });
    }
    uint32_t Evenement() {
        return Rangee<TypeInternetEvenement>(Base()->XiInternetEvenement(), [](auto& e) { e.Titre = u"Kermesse"; });
    }
    uint32_t Document() { return Rangee<TypeDocJointEtablissement>(Base()->XiDocJointEtablissement(), [](auto&) {}); }
    uint32_t Enumere() {
        return Rangee<TypeInternetEnumere>(Base()->XiInternetEnumere(), [](auto& e) { e.Nom = u"Oui-Non"; });
    }
    uint32_t LienActualitePublic(uint32_t AInfo, TypeGenreInternetPublic AGenre, uint32_t APublic) {
        return Ecrire(Base()->XiInternetRelationActualitePublic(),
                      TypeInternetRelationActualitePublic{0, AInfo, APublic, AGenre, false});
    }
    uint32_t LienEvenementPublic(uint32_t AEvenement, TypeGenreInternetPublic AGenre, uint32_t APublic) {
        return Ecrire(Base()->XiInternetRelationEvenementPublic(),
                      TypeInternetRelationEvenementPublic{0, AEvenement, APublic, AGenre});
    }

    uint32_t Categorie_ = Categorie();
};

using F = TBaseInternetEssai;

struct Cas {
    const char* Nom;
    std::function<uint32_t(F&)> Abimer;
    std::function<String(F&, bool)> Verifier;
    String Table;
    String Correction; // the corrector's line, %d for the article's number
    std::function<void(F&, uint32_t)> Apres;
};

template <class V>
std::function<String(F&, bool)> Par(TXiClientServeur_* (*ATable)(F&)) {
    return [ATable](F& b, bool ACorriger) { return b.Verifier<V>(ATable(b), ACorriger); };
}

// Each broken reference: the exact report of a check-only run (the file left as it was), the
// correcting run's line and its repair, and nothing left for a second run.
TEST(VerificateursInternet, EachBrokenReferenceIsReportedThenDeletedOrCleared) {
    const String suppression = u"Suppression article effectuée";
    const auto supprime = [](TXiClientServeur_* (*ATable)(F&)) {
        return [ATable](F& b, uint32_t n) { EXPECT_FALSE(ATable(b)->Existe(n)); };
    };
    const auto categories = +[](F& b) -> TXiClientServeur_* { return b.Base()->XiInternetCategorie(); };
    const auto evenements = +[](F& b) -> TXiClientServeur_* { return b.Base()->XiInternetEvenement(); };
    const auto infos = +[](F& b) -> TXiClientServeur_* { return b.Base()->XiInternetInfosDiverses(); };
    const auto reponses = +[](F& b) -> TXiClientServeur_* { return b.Base()->XiInternetListeReponse(); };
    const auto docsInfos =
        +[](F& b) -> TXiClientServeur_* { return b.Base()->XiInternetRelationActualiteDocJointEtablissement(); };
    const auto docsEvenements =
        +[](F& b) -> TXiClientServeur_* { return b.Base()->XiInternetRelationEvenementDocJointEtablissement(); };
    const auto publicsInfos = +[](F& b) -> TXiClientServeur_* { return b.Base()->XiInternetRelationActualitePublic(); };
    const auto publicsEvenements =
        +[](F& b) -> TXiClientServeur_* { return b.Base()->XiInternetRelationEvenementPublic(); };
    const auto repas = +[](F& b) -> TXiClientServeur_* { return b.Base()->XiInternetRelationRepasAliment(); };
    const auto questionnaires = +[](F& b) -> TXiClientServeur_* { return b.Base()->XiInternetReponseQuest(); };

    const auto docInfo = [](uint32_t (*ADoc)(F&), uint32_t (*AInfo)(F&)) {
        return [=](F& b) {
            return b.Ecrire(b.Base()->XiInternetRelationActualiteDocJointEtablissement(),
                            TypeInternetRelationActualiteDocJointEtablissement{0, ADoc(b), AInfo(b)});
        };
    };
    const auto docEvenement = [](uint32_t (*ADoc)(F&), uint32_t (*AEvenement)(F&)) {
        return [=](F& b) {
            return b.Ecrire(b.Base()->XiInternetRelationEvenementDocJointEtablissement(),
                            TypeInternetRelationEvenementDocJointEtablissement{0, ADoc(b), AEvenement(b)});
        };
    };
    const auto repasAliment = [](uint32_t (*ARepas)(F&), uint32_t (*AAliment)(F&)) {
        return [=](F& b) {
            return b.Ecrire(b.Base()->XiInternetRelationRepasAliment(),
                            TypeInternetRelationRepasAliment{0, ARepas(b), AAliment(b)});
        };
    };
    const auto reponse = [](uint32_t (*AInfo)(F&), uint32_t (*AEleve)(F&)) {
        return [=](F& b) {
            TypeInternetReponseQuest r{};
            b.Base()->XiInternetReponseQuest()->RemplirArticleDefaut(r);
            r.NumeroInternetInfosDiverses = AInfo(b);
            r.NumeroEleve = AEleve(b);
            return b.Ecrire(b.Base()->XiInternetReponseQuest(), r);
        };
    };
    const auto disparu = +[](F&) { return Disparu; };
    const auto document = +[](F& b) { return b.Document(); };
    const auto info = +[](F& b) { return b.Info(u"Sortie"); };
    const auto evenement = +[](F& b) { return b.Evenement(); };
    const auto eleve = +[](F& b) { return b.Eleve(u"DURAND"); };
    const auto unRepas = +[](F& b) {
        return b.Rangee<TypeInternetRepas>(b.Base()->XiInternetRepas(), [](auto& r) { r.Nom = u"Midi"; });
    };
    const auto aliment = +[](F& b) {
        return b.Rangee<TypeInternetAliment>(b.Base()->XiInternetAliment(), [](auto& a) { a.Nom = u"Riz"; });
    };

    const std::vector<Cas> cas = {
        {"a category's gone picture is reset",
         [](F& b) {
             return b.Rangee<TypeInternetCategorie>(b.Base()->XiInternetCategorie(), [](auto& c) {
                 c.Nom = u"Photos";
                 c.NumeroFichierExterne = Disparu;
             });
         },
         Par<TVerificateurInternetCategorie>(categories), u"TXiInternetCategorie",
         u"(null_ok) NumeroFichierExterne -> TXiFichierExterne - Modification article effectuée",
         [](F& b, uint32_t n) {
             const auto c = b.Lire<TypeInternetCategorie>(b.Base()->XiInternetCategorie(), n);
             EXPECT_EQ(c.NumeroFichierExterne, 0u);
             EXPECT_EQ(c.Nom, u"Photos");
         }},
        {"an event whose author is gone keeps its content with no author",
         [](F& b) {
             return b.Rangee<TypeInternetEvenement>(b.Base()->XiInternetEvenement(), [](auto& e) {
                 e.Titre = u"Kermesse";
                 e.Commentaire = u"Cour";
                 e.GenreIndividu = tGI_Professeur;
                 e.NumeroIndividu = Disparu;
             });
         },
         Par<TVerificateurInternetEvenement>(evenements), u"TXiInternetEvenement",
         u"(null_ok) NumeroIndividu -> Table du genre GenreIndividu - Modification article effectuée (Table TXiInternetEvenement ArticleNumero %d)",
         [](F& b, uint32_t n) {
             const auto e = b.Lire<TypeInternetEvenement>(b.Base()->XiInternetEvenement(), n);
             EXPECT_EQ(e.NumeroIndividu, 0u);
             EXPECT_EQ(e.GenreIndividu, tGI_Administratif);
             EXPECT_EQ(e.Titre, u"Kermesse");
             EXPECT_EQ(e.Commentaire, u"Cour");
         }},
        {"a news item whose category is gone is deleted",
         [](F& b) {
             return b.Rangee<TypeInternetInfosDiverses>(b.Base()->XiInternetInfosDiverses(), [](auto& i) {
                 i.Titre = u"Sortie";
                 i.NumeroCategorie = Disparu;
             });
         },
         Par<TVerificateurInternetInfosDiverses>(infos), u"TXiInternetInfosDiverses",
         u"NumeroCategorie -> TXiInternetCategorie - " + suppression, supprime(infos)},
        {"a news item's gone list of choices is reset",
         [](F& b) {
             return b.Rangee<TypeInternetInfosDiverses>(b.Base()->XiInternetInfosDiverses(), [&](auto& i) {
                 i.Titre = u"Sondage";
                 i.NumeroCategorie = b.Categorie_;
                 i.NumeroEnumere = Disparu;
             });
         },
         Par<TVerificateurInternetInfosDiverses>(infos), u"TXiInternetInfosDiverses",
         u"(null_ok) NumeroEnumere -> TXiInternetEnumere - Modification article effectuée",
         [](F& b, uint32_t n) {
             const auto i = b.Lire<TypeInternetInfosDiverses>(b.Base()->XiInternetInfosDiverses(), n);
             EXPECT_EQ(i.NumeroEnumere, 0u);
             EXPECT_EQ(i.NumeroCategorie, b.Categorie_);
         }},
        {"a news item whose author is gone keeps its content with no author",
         [](F& b) {
             return b.Rangee<TypeInternetInfosDiverses>(b.Base()->XiInternetInfosDiverses(), [&](auto& i) {
                 i.Titre = u"Menu";
                 i.NumeroCategorie = b.Categorie_;
                 i.GenreIndividu = tGI_Personnel;
                 i.NumeroIndividu = Disparu;
             });
         },
         Par<TVerificateurInternetInfosDiverses>(infos), u"TXiInternetInfosDiverses",
         u"(null_ok) NumeroIndividu -> Table du genre GenreIndividu - Modification article effectuée (Table TXiInternetInfosDiverses ArticleNumero %d)",
         [](F& b, uint32_t n) {
             const auto i = b.Lire<TypeInternetInfosDiverses>(b.Base()->XiInternetInfosDiverses(), n);
             EXPECT_EQ(i.NumeroIndividu, 0u);
             EXPECT_EQ(i.GenreIndividu, tGI_Administratif);
             EXPECT_EQ(i.Titre, u"Menu");
         }},
        {"a choice whose list is gone is deleted",
         [](F& b) {
             return b.Rangee<TypeInternetListeReponse>(b.Base()->XiInternetListeReponse(), [](auto& r) {
                 r.Texte = u"Oui";
                 r.NumeroEnumere = Disparu;
             });
         },
         Par<TVerificateurInternetListeReponse>(reponses), u"TXiInternetListeReponse",
         u"NumeroEnumere -> TXiInternetEnumere - " + suppression, supprime(reponses)},
        {"a news item's attachment whose document is gone is deleted", docInfo(disparu, info),
         Par<TVerificateurInternetRelationActualiteDocJointEtablissement>(docsInfos),
         u"TXiInternetRelationActualiteDocJointEtablissement",
         u"NumeroDocJointEtablissement -> TXiDocJointEtablissement - " + suppression, supprime(docsInfos)},
        {"a news item's attachment whose item is gone is deleted", docInfo(document, disparu),
         Par<TVerificateurInternetRelationActualiteDocJointEtablissement>(docsInfos),
         u"TXiInternetRelationActualiteDocJointEtablissement",
         u"NumeroInternetActualite -> TXiInternetInfosDiverses - " + suppression, supprime(docsInfos)},
        {"an event's attachment whose document is gone is deleted", docEvenement(disparu, evenement),
         Par<TVerificateurInternetRelationEvenementDocJointEtablissement>(docsEvenements),
         u"TXiInternetRelationEvenementDocJointEtablissement",
         u"NumeroDocJointEtablissement -> TXiDocJointEtablissement - " + suppression, supprime(docsEvenements)},
        {"an event's attachment whose event is gone is deleted", docEvenement(document, disparu),
         Par<TVerificateurInternetRelationEvenementDocJointEtablissement>(docsEvenements),
         u"TXiInternetRelationEvenementDocJointEtablissement",
         u"NumeroInternetEvenement -> TXiInternetEvenement - " + suppression, supprime(docsEvenements)},
        {"a news item's audience link whose item is gone is deleted",
         [](F& b) { return b.LienActualitePublic(Disparu, InternetPublic_Eleve, b.Eleve(u"DURAND")); },
         Par<TVerificateurInternetRelationActualitePublic>(publicsInfos), u"TXiInternetRelationActualitePublic",
         u"NumeroInternetActualite -> TXiInternetInfosDiverses - " + suppression, supprime(publicsInfos)},
        {"a news item's audience link whose pupil is gone is deleted",
         [](F& b) { return b.LienActualitePublic(b.Info(u"Sortie"), InternetPublic_Eleve, Disparu); },
         Par<TVerificateurInternetRelationActualitePublic>(publicsInfos), u"TXiInternetRelationActualitePublic",
         u"NumeroPublic -> Table du genre GenrePublic - " + suppression, supprime(publicsInfos)},
        {"an event's audience link whose event is gone is deleted",
         [](F& b) { return b.LienEvenementPublic(Disparu, InternetPublic_Professeur, b.Professeur()); },
         Par<TVerificateurInternetRelationEvenementPublic>(publicsEvenements), u"TXiInternetRelationEvenementPublic",
         u"NumeroInternetEvenement -> TXiInternetEvenement - " + suppression, supprime(publicsEvenements)},
        {"an event's audience link whose class is gone is deleted",
         [](F& b) { return b.LienEvenementPublic(b.Evenement(), InternetPublic_Classe, Disparu); },
         Par<TVerificateurInternetRelationEvenementPublic>(publicsEvenements), u"TXiInternetRelationEvenementPublic",
         u"NumeroPublic -> Table du genre GenrePublic - " + suppression, supprime(publicsEvenements)},
        {"a meal's food link whose meal is gone is deleted", repasAliment(disparu, aliment),
         Par<TVerificateurInternetRelationRepasAliment>(repas), u"TXiInternetRelationRepasAliment",
         u"NumeroInternetRepas -> TXiInternetRepas - " + suppression, supprime(repas)},
        {"a meal's food link whose food is gone is deleted", repasAliment(unRepas, disparu),
         Par<TVerificateurInternetRelationRepasAliment>(repas), u"TXiInternetRelationRepasAliment",
         u"NumeroInternetAliment -> TXiInternetAliment - " + suppression, supprime(repas)},
        {"an answer whose item is gone is deleted", reponse(disparu, eleve),
         Par<TVerificateurInternetReponseQuest>(questionnaires), u"TXiInternetReponseQuest",
         u"NumeroInternetInfosDiverses -> TXiInternetInfosDiverses - " + suppression, supprime(questionnaires)},
        {"an answer whose pupil is gone is deleted", reponse(info, disparu),
         Par<TVerificateurInternetReponseQuest>(questionnaires), u"TXiInternetReponseQuest",
         u"NumeroEleve -> TXiEleve - " + suppression, supprime(questionnaires)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        F b;
        const uint32_t n = c.Abimer(b);
        const String rapport = Format(u"---------------------------\r\nTABLE %s\r\n---------------------------\r\n"
                                      u"Article numéro %d : Erreur de référencement\r\n",
                                      c.Table, n);
        EXPECT_EQ(ToUtf8(c.Verifier(b, false)), ToUtf8(rapport));
        EXPECT_EQ(ToUtf8(c.Verifier(b, true)),
                  ToUtf8(rapport + Format(u"   %s : ", c.Table) + Format(c.Correction, n) + u"\r\n"));
        c.Apres(b, n);
        EXPECT_EQ(c.Verifier(b, false), u"") << "a second run finds nothing left";
    }
}

// Whole links and whole rows are nothing to report.
TEST(VerificateursInternet, ACleanBaseGivesNothing) {
    F b;
    const uint32_t info = b.Info(u"Sortie"), evenement = b.Evenement(), eleve = b.Eleve(u"DURAND");
    const uint32_t document = b.Document();
    b.Rangee<TypeInternetListeReponse>(b.Base()->XiInternetListeReponse(), [&](auto& r) {
        r.Texte = u"Oui";
        r.NumeroEnumere = b.Enumere();
    });
    b.LienActualitePublic(info, InternetPublic_Eleve, eleve);
    b.LienEvenementPublic(evenement, InternetPublic_Professeur, b.Professeur());
    b.Ecrire(b.Base()->XiInternetRelationActualiteDocJointEtablissement(),
             TypeInternetRelationActualiteDocJointEtablissement{0, document, info});
    b.Ecrire(b.Base()->XiInternetRelationEvenementDocJointEtablissement(),
             TypeInternetRelationEvenementDocJointEtablissement{0, document, evenement});
    TBaseXiBrv* x = b.Base();
    EXPECT_EQ(b.Verifier<TVerificateurInternetCategorie>(x->XiInternetCategorie(), false), u"");
    EXPECT_EQ(b.Verifier<TVerificateurInternetEvenement>(x->XiInternetEvenement(), false), u"");
    EXPECT_EQ(b.Verifier<TVerificateurInternetInfosDiverses>(x->XiInternetInfosDiverses(), false), u"");
    EXPECT_EQ(b.Verifier<TVerificateurInternetListeReponse>(x->XiInternetListeReponse(), false), u"");
    EXPECT_EQ(b.Verifier<TVerificateurInternetRelationActualitePublic>(x->XiInternetRelationActualitePublic(), false),
              u"");
    EXPECT_EQ(b.Verifier<TVerificateurInternetRelationEvenementPublic>(x->XiInternetRelationEvenementPublic(), false),
              u"");
    EXPECT_EQ(b.Verifier<TVerificateurInternetRelationActualiteDocJointEtablissement>(
                  x->XiInternetRelationActualiteDocJointEtablissement(), false),
              u"");
    EXPECT_EQ(b.Verifier<TVerificateurInternetRelationEvenementDocJointEtablissement>(
                  x->XiInternetRelationEvenementDocJointEtablissement(), false),
              u"");
    ComPtr<IErreur> rapport;
    TVerificateurInternetRelationActualitePublic::SupprimerArticlesFantomes(x, rapport);
    TVerificateurInternetRelationEvenementPublic::SupprimerArticlesFantomes(x, rapport);
    EXPECT_EQ(rapport, nullptr);
}

// The existence rules alone: a news item's link to a gone pupil is deleted, an event's stays
// (its audience rule checks classes, groups, teachers, inspectors and staff only); a link whose
// item and member are both gone is deleted once, by the item rule.
TEST(VerificateursInternet, PhantomAudienceLinksOfItemsAndEventsAreDeleted) {
    F b;
    const uint32_t info = b.Info(u"Sortie"), evenement = b.Evenement(), eleve = b.Eleve(u"DURAND");
    const uint32_t garde = b.LienActualitePublic(info, InternetPublic_Eleve, eleve);
    const uint32_t eleveInfo = b.LienActualitePublic(info, InternetPublic_Eleve, Disparu);
    const uint32_t toutInfo = b.LienActualitePublic(Disparu, InternetPublic_Parent, Disparu);
    const uint32_t eleveEvenement = b.LienEvenementPublic(evenement, InternetPublic_Eleve, Disparu);
    const uint32_t profEvenement = b.LienEvenementPublic(evenement, InternetPublic_Professeur, Disparu);
    const uint32_t toutEvenement = b.LienEvenementPublic(Disparu, InternetPublic_Personnel, Disparu);
    const auto ligne = [](const char* ATexte, const char* ATable, uint32_t n) {
        return std::string(ATexte) + " (Table " + ATable + " ArticleNumero " + std::to_string(n) + ")";
    };
    const std::string supprime = "Suppression article effectuée";
    const char* infos = "TXiInternetRelationActualitePublic";
    const char* evenements = "TXiInternetRelationEvenementPublic";

    ComPtr<IErreur> rapport;
    TVerificateurInternetRelationActualitePublic::SupprimerArticlesFantomes(b.Base(), rapport);
    EXPECT_EQ(F::Lignes(rapport), (std::vector<std::string>{"RÉSUMÉ CORRECTIONS",
                                                            ligne("NumeroPublic incorrect", infos, eleveInfo), supprime,
                                                            ligne("NumeroInternetActualite incorrect", infos, toutInfo),
                                                            supprime}));
    TXiInternetRelationActualitePublic* liensInfos = b.Base()->XiInternetRelationActualitePublic();
    EXPECT_TRUE(liensInfos->Existe(garde));
    EXPECT_FALSE(liensInfos->Existe(eleveInfo));
    EXPECT_FALSE(liensInfos->Existe(toutInfo));

    rapport = nullptr;
    TVerificateurInternetRelationEvenementPublic::SupprimerArticlesFantomes(b.Base(), rapport);
    EXPECT_EQ(F::Lignes(rapport),
              (std::vector<std::string>{"RÉSUMÉ CORRECTIONS", ligne("NumeroPublic incorrect", evenements, profEvenement),
                                        supprime, ligne("NumeroInternetEvenement incorrect", evenements, toutEvenement),
                                        supprime}));
    TXiInternetRelationEvenementPublic* liensEvenements = b.Base()->XiInternetRelationEvenementPublic();
    EXPECT_TRUE(liensEvenements->Existe(eleveEvenement));
    EXPECT_FALSE(liensEvenements->Existe(profEvenement));
    EXPECT_FALSE(liensEvenements->Existe(toutEvenement));
}

// A news item's link of a kind the base files no table under designates nothing: deleted.
TEST(VerificateursInternet, AnAudienceKindWithoutATableIsAPhantom) {
    F b;
    const uint32_t lien = b.LienActualitePublic(b.Info(u"Sortie"), TypeGenreInternetPublic(12), 5);
    ComPtr<IErreur> rapport;
    TVerificateurInternetRelationActualitePublic::SupprimerArticlesFantomes(b.Base(), rapport);
    EXPECT_FALSE(b.Base()->XiInternetRelationActualitePublic()->Existe(lien));
    const uint32_t evenement = b.LienEvenementPublic(b.Evenement(), TypeGenreInternetPublic(12), 5);
    TVerificateurInternetRelationEvenementPublic::SupprimerArticlesFantomes(b.Base(), rapport);
    EXPECT_TRUE(b.Base()->XiInternetRelationEvenementPublic()->Existe(evenement)) << "any other kind passes";
}

} // namespace essai_verificateurs_internet
