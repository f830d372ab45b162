#pragma once
// The served school base of the timetable imports (ImportTlxEssai.h) with the pupils' and
// teachers' helpers: values split by ";", pupils created as the base stores them.

#include "exchange/timetable/ChampImport3Etats.h"
#include "exchange/timetable/ImportEleve.h"
#include "exchange/timetable/ImportProfesseur.h"
#include "exchange/timetable/tests/ImportTlxEssai.h"
#include "foundation/rtl/DateTime.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/remaining/TableCP_RapportDImport.h"
#include "users/DroitDeTlx.h"

#include <functional>

namespace import_en_service_essai {

using namespace essai_services;

// The running user's rights: every functional right, or none.
inline void DonnerTousLesDroits(bool ATous) {
    InstallerDroitDeTlx();
    TypeDroitsFonctionnelsTlx droits{};
    if (ATous)
        for (int32_t d = 1; d <= 255; ++d) {
            droits.FDFElementaires.Include(uint8_t(d));
            droits.FDFTransversaux.Include(uint8_t(d));
        }
    TypeLoginChiffre login;
    login.DeChaine(u"anne");
    GetDroitDeTlx()->Initialiser(AutoriseModif, droits, login, nullptr, 0, {}, 0, 0);
}
// The rights taken back when it goes.
struct TDroitsRetires {
    ~TDroitsRetires() { DonnerTousLesDroits(false); }
};

class TImportEnServiceEssai : public import_tlx_essai::TImportTlxEssai {
protected:
    template <class I>
    int32_t Importer(const std::string& ATexte, const String& ALibelle,
                     const std::function<std::vector<TChampImport*>(I&)>& AColonnes) {
        return TImportTlxEssai::Importer<I>(ATexte, ALibelle, AColonnes, u';');
    }
    int32_t ImporterEleves(const std::string& ATexte,
                           const std::function<std::vector<TChampImport*>(TImportEleve&)>& AColonnes) {
        return Importer<TImportEleve>(ATexte, u"Elèves", AColonnes);
    }
    // Name, first name, birth date, national number.
    int32_t ImporterIdentites(const std::string& ATexte) {
        return ImporterEleves(ATexte, [](TImportEleve& I) {
            return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDateNaiss, I.FNumNation};
        });
    }

    uint32_t NouvelEleve(const String& ANom, const String& APrenom, TDateTime ANaissance,
                         const String& ANumeroNational = {}, bool ARedoublant = false) {
        TypeEleve e{};
        B.Eleves()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.InfoNaissance.Date = ANaissance;
        e.NumeroNational = ANumeroNational;
        e.ScolariteActive.Redoublant = ARedoublant;
        const String login = u"e" + IntToStr(int32_t(++Logins));
        e.NumeroAuthentifiant = Authentifiant(GAut_Brivel, login);
        e.NumeroAuthentifiantENT = Authentifiant(GAut_ENT, u"ENT" + login);
        return B.Eleves()->CreerArticle(e);
    }
    uint32_t Authentifiant(TypeGenreAuthentifiant AGenre, const String& ALogin) {
        TypeAuthentifiant a = B.Base()->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, AGenre);
        a.Login.DeChaine(ALogin);
        return B.Base()->XiAuthentifiant()->CreerArticle(a);
    }
    std::vector<uint32_t> Homonymes(const String& ANom, const String& APrenom) {
        std::vector<uint32_t> numeros;
        for (uint32_t n : *B.Eleves())
            if (B.Eleve(n).Nom == ANom && B.Eleve(n).Prenom == APrenom) numeros.push_back(n);
        return numeros;
    }

    size_t Logins = 0;
};

} // namespace import_en_service_essai
