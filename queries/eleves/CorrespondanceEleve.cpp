// Matching an incoming pupil with the pupil of the base that is the same person.

#include "foundation/rtl/Encoding.h"
#include "foundation/text/Comparaisons.h"
#include "foundation/text/Encodages.h"
#include "platform/Locale.h"
#include "queries/eleves/RequetesEleve.h"
#include "tables/people/TableBrv_Eleve.h"

#include <algorithm>

namespace {

// A name pasted from a word processor writes its apostrophe typographic ("D’Artagnan"), the
// same name typed writes it plain: the same person either way.
bool MemeNomCorrespondance(StringView A, StringView B) { return MemeNomApostrophesSansCasseNiAccents(A, B); }

StringView PremierMot(StringView ATexte) {
    const size_t espace = ATexte.find(u' ');
    return espace == StringView::npos ? ATexte : ATexte.substr(0, espace);
}

} // namespace

bool TRequetesEleve::PrenomsConcordent(const TypeEleve& AExistant, const TypeEleve& AEleve, int32_t ANiveau) {
    if (ANiveau >= 1 && !MemeNomCorrespondance(AExistant.Prenom, AEleve.Prenom)) return false;
    if (ANiveau >= 2 && !MemeNomCorrespondance(AExistant.Prenom2, AEleve.Prenom2)) return false;
    if (ANiveau >= 3 && !MemeNomCorrespondance(AExistant.Prenom3, AEleve.Prenom3)) return false;
    return true;
}

uint32_t TRequetesEleve::ChercherParIdentSconet(const TypeEleve& AEleve, bool& AAmbigu) {
    TypeEleve cle{};
    cle.IdentSconet = AEleve.IdentSconet;
    cle.NumeroDefautEtablissementBase = AEleve.NumeroDefautEtablissementBase;
    const std::vector<uint32_t> numeros = FEleves->IndexIdentSconet->NumerosCorrespondants(cle, 2);
    AAmbigu = numeros.size() > 1;
    return numeros.empty() ? 0 : numeros.front();
}

uint32_t TRequetesEleve::ChercherParNumeroDansEtablissement(const TypeEleve& AEleve) {
    // Every pupil without a number would otherwise be a candidate, and a namesake confirmed
    // by name and first name alone would be taken for the same person.
    if (AEleve.NumeroDansEtablissement.empty()) return 0;
    TypeEleve cle{};
    cle.NumeroDansEtablissement = AEleve.NumeroDansEtablissement;
    const uint32_t numero = FEleves->IndexNumeroDansEtablissement->ChercherPremier(cle, 1);
    if (numero == 0) return 0;
    TypeEleve e;
    FEleves->LireArticle(numero, e);
    const int32_t concordances = int32_t(e.InfoNaissance.Date == AEleve.InfoNaissance.Date) +
                                 int32_t(MemeNomCorrespondance(e.Prenom, AEleve.Prenom)) +
                                 int32_t(MemeNomCorrespondance(e.Nom, AEleve.Nom));
    return concordances >= 2 ? numero : 0;
}

uint32_t TRequetesEleve::ChercherParNomPrenomsNaissance(const TypeEleve& AEleve, int32_t ANiveau) {
    for (const String& nom : FormesApostrophes(AEleve.Nom))
        if (const uint32_t exact = FEleves->ChercherParIdentite(nom, AEleve.Prenom, AEleve.InfoNaissance.Date))
            return exact;
    bool ambigu = false;
    return ParcourirCandidatsNom(AEleve, true, ambigu, [&](const TypeEleve& E) {
        return E.InfoNaissance.Date == AEleve.InfoNaissance.Date && PrenomsConcordent(E, AEleve, ANiveau);
    });
}

uint32_t TRequetesEleve::ChercherParNomPremierPrenomNaissance(const TypeEleve& AEleve, bool AUnSeul, bool& AAmbigu) {
    const StringView premier = PremierMot(AEleve.Prenom);
    return ParcourirCandidatsNom(AEleve, AUnSeul, AAmbigu, [&](const TypeEleve& E) {
        return E.InfoNaissance.Date == AEleve.InfoNaissance.Date && MemeNomCorrespondance(PremierMot(E.Prenom), premier);
    });
}

uint32_t TRequetesEleve::ChercherParNomPrenoms(const TypeEleve& AEleve, bool AUnSeul, bool& AAmbigu, int32_t ANiveau) {
    return ParcourirCandidatsNom(AEleve, AUnSeul, AAmbigu,
                                 [&](const TypeEleve& E) { return PrenomsConcordent(E, AEleve, ANiveau); });
}

template <class F>
uint32_t TRequetesEleve::ParcourirCandidatsNom(const TypeEleve& AEleve, bool AUnSeul, bool& AAmbigu, F&& ACompte) {
    std::vector<uint32_t> comptes;
    auto visiter = [&](uint32_t ANumero, const TypeEleve& E) {
        if (std::find(comptes.begin(), comptes.end(), ANumero) != comptes.end()) return;
        if (ACompte(E)) comptes.push_back(ANumero);
    };
    const auto fini = [&] { return AUnSeul && !comptes.empty(); };
    // The base may hold the name with either apostrophe: each spelling positions its walks.
    const std::vector<String> formes = FormesApostrophes(AEleve.Nom);
    for (const String& nom : formes) {
        TypeEleve cle{};
        cle.Nom = nom;
        for (TParcoursCle<TypeEleve> p(FEleves->IndexIdentite, cle, 1); !fini() && p.Suivant();)
            visiter(p.Numero(), p.Article());
    }
    for (const String& nom : formes) {
        if (fini()) break;
        TypeEleve cle{};
        cle.Nom = CleAsciiApostrophesGardees(nom);
        TParcoursIndex<TypeEleve> p;
        p.DepuisCle(FEleves->IndexIdentite, cle, 1);
        while (!fini() && p.Suivant() && MemeNomCorrespondance(p.Article().Nom, AEleve.Nom))
            visiter(p.Numero(), p.Article());
    }
    AAmbigu = comptes.size() > 1;
    return comptes.empty() ? 0 : comptes.front();
}

uint32_t TRequetesEleve::ChercherEleveCorrespondant(const TypeEleve& AEleve, uint16_t ACriteres, bool AAccepterAmbigu) {
    uint32_t r = 0;
    bool ambigu = false;
    // A result of a step that may be ambiguous.
    auto accepter = [&](uint32_t S) {
        if (S != 0 && (AAccepterAmbigu || !ambigu)) r = S;
    };
    if ((ACriteres & CorrNumeroNational) && !AEleve.NumeroNational.empty()) {
        TypeEleve cle{};
        cle.NumeroNational = AEleve.NumeroNational;
        r = FEleves->IndexNumeroNational->ChercherPremier(cle, 1);
    }
    if (ACriteres & CorrIdentSconet) accepter(ChercherParIdentSconet(AEleve, ambigu));
    if ((ACriteres & CorrNumeroDansEtablissement) && r == 0) r = ChercherParNumeroDansEtablissement(AEleve);
    if ((ACriteres & CorrNomPrenomNaissance) && r == 0) r = ChercherParNomPrenomsNaissance(AEleve, 1);
    if ((ACriteres & CorrNomPremierPrenomNaissance) && r == 0)
        accepter(ChercherParNomPremierPrenomNaissance(AEleve, AAccepterAmbigu, ambigu));

    auto libre = [&] { return r == 0 && !ambigu; };
    if ((ACriteres & CorrSansNaissanceExistante) && libre()) {
        TypeEleve copie = AEleve;
        copie.InfoNaissance.Date = 0;
        r = ChercherParNomPrenomsNaissance(copie, 1);
    }
    if ((ACriteres & CorrTroisPrenomsSansNaissance) && libre()) {
        TypeEleve copie = AEleve;
        copie.InfoNaissance.Date = 0;
        r = ChercherParNomPrenomsNaissance(copie, 3);
    }
    if ((ACriteres & CorrSansPrenomExistant) && libre()) {
        TypeEleve copie = AEleve;
        copie.Prenom.clear();
        r = ChercherParNomPrenomsNaissance(copie, 1);
    }
    if ((ACriteres & CorrNomPrenom) && libre()) accepter(ChercherParNomPrenoms(AEleve, AAccepterAmbigu, ambigu, 1));
    if ((ACriteres & CorrNomTroisPrenoms) && libre())
        accepter(ChercherParNomPrenoms(AEleve, AAccepterAmbigu, ambigu, 3));
    return r;
}
