#include "services/schoollife/ServiceAbsenceInternat.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/timetable/TableBrv_JourFerie.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceAbsenceInternat)

void TServiceAbsenceInternat::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiAbsenceInternat* t = b->XiAbsenceInternat();
    const TDeclarationService& d = IServiceAbsenceInternat::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroAbsenceInternat", t},
                                                 {u"ATableauAbsencesInternat", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroMotif", b->XiMotifAbsenceEleve()},
                                                 {u"ANumeroLettreType", b->XiLettreType()},
                                                 {u"ANumeroSMSType", b->XiSMSType()}},
                                                {}));
}

template <class F>
void TServiceAbsenceInternat::ModifierAbsenceInternat(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeAbsenceInternat>(Base()->XiAbsenceInternat(), ANumero, std::forward<F>(AChangement));
}

ComPtr<IResultat> TServiceAbsenceInternat::Tableau(std::span<const uint32_t> ANumeros,
                                                   TypeOptionOperationTableau AOption,
                                                   const std::function<void(uint32_t)>& AOperation,
                                                   bool ASuppression) {
    return ExecuterTableauDeLiens(*this, Base()->XiAbsenceInternat(), ASuppression, ANumeros, AOption, true,
                                  AOperation);
}

bool TServiceAbsenceInternat::EstJourOuvreNonFerie(TDateTime ADate) const {
    TBaseXiBrv* b = Base();
    return b->ParametresGrille()->JoursOuvres()[b->RequetesPlaces()->JourGrilleDeLaDate(ADate)] &&
           !b->XiJourFerie()->EstJourFerie(ADate);
}

TDateTime TServiceAbsenceInternat::JourTravailleVoisin(TDateTime ADate, int32_t ASens) const {
    TBaseXiBrv* b = Base();
    const double premiere = double(b->ParametresAnnee()->PremiereDate()),
                 derniere = double(b->ParametresAnnee()->DerniereDate());
    // The walk stays within the year, so it ends.
    for (double d = double(ADate) + ASens; d >= premiere && d <= derniere; d += ASens)
        if (b->RequetesPlaces()->EstDateOuvree(true, TDateTime(d))) return TDateTime(d);
    return TDateTime(double(ADate) + ASens);
}

void TServiceAbsenceInternat::CopierSuivis(uint32_t ADe, uint32_t AVers) {
    ComPtr<IServiceSuiviAbsenceRetard> suivis;
    GetServiceSuiviAbsenceRetard(GetListeProxiesServices(), suivis);
    suivis->DupliquerFils(GAR_AbsenceInternat, ADe, AVers);
}

// Creation and deletion -----------------------------------------------------------------------------

void TServiceAbsenceInternat::Creer(uint32_t ANumeroEleve, const TDateTime& ADateDebutAbsence,
                                    const TDateTime& ADateFinAbsence, uint32_t ANumeroMotif,
                                    uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiEleve()->VerifierArticle(ANumeroEleve, false);
        b->XiMotifAbsenceEleve()->VerifierArticle(ANumeroMotif, true);
        TypeAbsenceInternat a{};
        b->XiAbsenceInternat()->RemplirArticleDefaut(a);
        a.NumeroEleve = ANumeroEleve;
        a.DateDebut = ADateDebutAbsence;
        a.DateFin = ADateFinAbsence;
        a.NumeroMotif = ANumeroMotif;
        ANumeroCree = b->XiAbsenceInternat()->CreerArticle(a);
        if (ANumeroCree != 0) CreerSuiviDeLElement(*this, b, GAR_AbsenceInternat, ANumeroCree);
    });
}

void TServiceAbsenceInternat::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiAbsenceInternat()->VerifierArticle(N, false);
        SupprimerSuivisDeLElement(*this, b, GAR_AbsenceInternat, N);
        b->XiAbsenceInternat()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceAbsenceInternat::SupprimerTableau(std::span<const uint32_t> N,
                                                            TypeOptionOperationTableau AOption) {
    return Tableau(
        N, AOption, [&](uint32_t n) { Supprimer(n); }, true);
}

// Setters -------------------------------------------------------------------------------------------

void TServiceAbsenceInternat::ModifierDateDebut(uint32_t N, const TDateTime& ADate) {
    ModifierAbsenceInternat(N, [&](TypeAbsenceInternat& a) { a.DateDebut = ADate; });
}
void TServiceAbsenceInternat::ModifierDateFin(uint32_t N, const TDateTime& ADate) {
    ModifierAbsenceInternat(N, [&](TypeAbsenceInternat& a) { a.DateFin = ADate; });
}
void TServiceAbsenceInternat::ModifierMotif(uint32_t N, uint32_t ANumeroMotif) {
    ModifierAbsenceInternat(N, [&](TypeAbsenceInternat& a) { a.NumeroMotif = ANumeroMotif; });
}
ComPtr<IResultat> TServiceAbsenceInternat::ModifierMotifTableau(std::span<const uint32_t> N,
                                                                uint32_t ANumeroMotif,
                                                                TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierMotif(n, ANumeroMotif); });
}
void TServiceAbsenceInternat::ModifierReglement(uint32_t N, bool AReglement) {
    ModifierAbsenceInternat(N, [&](TypeAbsenceInternat& a) { a.Reglee = AReglement; });
}
ComPtr<IResultat> TServiceAbsenceInternat::ModifierReglementTableau(std::span<const uint32_t> N,
                                                                    bool AReglement,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierReglement(n, AReglement); });
}
void TServiceAbsenceInternat::ModifierDateEcheance(uint32_t N, const TDateTime& ADateEcheance) {
    ModifierAbsenceInternat(N, [&](TypeAbsenceInternat& a) { a.DateEcheance = ADateEcheance; });
}
ComPtr<IResultat> TServiceAbsenceInternat::ModifierDateEcheanceTableau(std::span<const uint32_t> N,
                                                                       const TDateTime& ADateEcheance,
                                                                       TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierDateEcheance(n, ADateEcheance); });
}
void TServiceAbsenceInternat::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    ModifierAbsenceInternat(N, [&](TypeAbsenceInternat& a) { a.NumeroLettreType = ANumeroLettreType; });
}
ComPtr<IResultat> TServiceAbsenceInternat::ModifierLettreTypeTableau(std::span<const uint32_t> N,
                                                                     uint32_t ANumeroLettreType,
                                                                     TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}
void TServiceAbsenceInternat::ModifierSMSType(uint32_t N, uint32_t ANumeroSMSType) {
    ModifierAbsenceInternat(N, [&](TypeAbsenceInternat& a) { a.NumeroSMSType = ANumeroSMSType; });
}
ComPtr<IResultat> TServiceAbsenceInternat::ModifierSMSTypeTableau(std::span<const uint32_t> N,
                                                                  uint32_t ANumeroSMSType,
                                                                  TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}
void TServiceAbsenceInternat::ModifierEnvoyerLettre(uint32_t N, bool AEnvoyerLettre) {
    ModifierAbsenceInternat(N, [&](TypeAbsenceInternat& a) { a.EnvoyerLettre = AEnvoyerLettre; });
}
ComPtr<IResultat> TServiceAbsenceInternat::ModifierEnvoyerLettreTableau(std::span<const uint32_t> N,
                                                                        bool AEnvoyerLettre,
                                                                        TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierEnvoyerLettre(n, AEnvoyerLettre); });
}
void TServiceAbsenceInternat::ModifierEnvoyerSMS(uint32_t N, bool AEnvoyerSMS) {
    ModifierAbsenceInternat(N, [&](TypeAbsenceInternat& a) { a.EnvoyerSMS = AEnvoyerSMS; });
}
ComPtr<IResultat> TServiceAbsenceInternat::ModifierEnvoyerSMSTableau(std::span<const uint32_t> N,
                                                                     bool AEnvoyerSMS,
                                                                     TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierEnvoyerSMS(n, AEnvoyerSMS); });
}

// The boarding grid -----------------------------------------------------------------------------------

void TServiceAbsenceInternat::AjouterModifierOuSupprimerPourEleveALaDate(uint32_t ANumeroEleve,
                                                                         const TDateTime& ADate,
                                                                         uint32_t ANumeroMotif) {
    TBaseXiBrv* b = Base();
    TXiAbsenceInternat* t = b->XiAbsenceInternat();
    EnTransaction([&] {
        b->XiEleve()->VerifierArticle(ANumeroEleve, false);
        b->XiMotifAbsenceEleve()->VerifierArticle(ANumeroMotif, true);
        const TDateTime veille = JourTravailleVoisin(ADate, -1), lendemain = JourTravailleVoisin(ADate, 1);
        const uint32_t S = t->AbsenceInternatDEleveALaDate(ANumeroEleve, ADate);
        const uint32_t P = t->AbsenceInternatDEleveALaDate(ANumeroEleve, veille);
        const uint32_t N = t->AbsenceInternatDEleveALaDate(ANumeroEleve, lendemain);
        TypeAbsenceInternat s{}, p{}, n{};
        if (S != 0) t->LireArticle(S, s);
        if (P != 0) t->LireArticle(P, p);
        if (N != 0) t->LireArticle(N, n);
        const bool pMeme = P != 0 && p.NumeroMotif == ANumeroMotif,
                   nMeme = N != 0 && n.NumeroMotif == ANumeroMotif;
        uint32_t cree = 0;
        if (S != 0 && s.NumeroMotif == ANumeroMotif) {
            // The day typed again with its reason: unmarked. A neighbour of that reason is shortened
            // only when it is the day's own span: a span of its own (its reason changed since, or
            // the day between them no longer worked) already ends or starts next to the day.
            if (P != 0 && P == N) {
                ModifierDateFin(P, veille);
                Creer(ANumeroEleve, lendemain, p.DateFin, p.NumeroMotif, cree);
            } else if (pMeme && P == S) {
                ModifierDateFin(P, veille);
            } else if (nMeme && N == S) {
                ModifierDateDebut(N, lendemain);
            } else {
                Supprimer(S);
            }
        } else if (S != 0) {
            // Another reason on the day: the day takes the new one.
            if (P == 0 && N == 0) {
                ModifierMotif(S, ANumeroMotif);
            } else if (P == N) {
                ModifierDateFin(P, veille);
                Creer(ANumeroEleve, lendemain, p.DateFin, p.NumeroMotif, cree);
                Creer(ANumeroEleve, ADate, ADate, ANumeroMotif, cree);
            } else if (P == S) {
                // The span's last day cut off; a span of the new reason after it takes the day,
                // else two spans of one reason would follow each other, each with its follow-up.
                ModifierDateFin(S, veille);
                if (nMeme)
                    ModifierDateDebut(N, ADate);
                else
                    Creer(ANumeroEleve, ADate, ADate, ANumeroMotif, cree);
            } else if (N == S) {
                ModifierDateDebut(S, lendemain);
                if (pMeme)
                    ModifierDateFin(P, ADate);
                else
                    Creer(ANumeroEleve, ADate, ADate, ANumeroMotif, cree);
            } else {
                if (pMeme) {
                    CopierSuivis(P, S);
                    Supprimer(P);
                    ModifierDateDebut(S, p.DateDebut);
                    ModifierMotif(S, ANumeroMotif);
                }
                if (nMeme) {
                    CopierSuivis(N, S);
                    Supprimer(N);
                    ModifierDateFin(S, n.DateFin);
                    ModifierMotif(S, ANumeroMotif);
                }
                if (!pMeme && !nMeme) ModifierMotif(S, ANumeroMotif);
            }
        } else if (P == 0 && N == 0) {
            Creer(ANumeroEleve, ADate, ADate, ANumeroMotif, cree);
        } else if (pMeme && nMeme && P != N) {
            // The day joins the two spans.
            ModifierDateFin(P, n.DateFin);
            CopierSuivis(N, P);
            Supprimer(N);
        } else if (pMeme) {
            ModifierDateFin(P, ADate);
        } else if (nMeme) {
            ModifierDateDebut(N, ADate);
        } else {
            Creer(ANumeroEleve, ADate, ADate, ANumeroMotif, cree);
        }
    });
}

void TServiceAbsenceInternat::ConvertirSuivantJoursOuvresEtFeries() {
    TXiAbsenceInternat* t = Base()->XiAbsenceInternat();
    std::vector<uint32_t> numeros = t->TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    for (uint32_t numero : numeros) {
        TypeAbsenceInternat a{};
        if (!t->TryLireArticle(numero, a)) continue;
        const double d1 = double(a.DateDebut), d2 = double(a.DateFin);
        if (d1 == d2) {
            if (!EstJourOuvreNonFerie(a.DateDebut)) Supprimer(numero);
            continue;
        }
        double d = d1;
        while (d <= d2 && !EstJourOuvreNonFerie(TDateTime(d))) d += 1;
        if (d > d2) {
            Supprimer(numero); // no working day left in the span
            continue;
        }
        ModifierDateDebut(numero, TDateTime(d));
        if (d == d2) continue;
        double e = d2;
        while (e > d && !EstJourOuvreNonFerie(TDateTime(e))) e -= 1;
        ModifierDateFin(numero, TDateTime(e));
    }
}
