#include "services/calendar/UtilitaireAnneeScolaire.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <algorithm>
#include <cmath>

TypeDomaine TUtilitaireAnneeScolaire::NouvelleAnnee() const {
    TypeDomaine d;
    d.AjouterIntervalle(1, uint32_t(std::clamp(FNouvelleDerniereSemaine - FDecalage, 0, 52)));
    return d;
}

bool TUtilitaireAnneeScolaire::DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                                        bool AAnneeCompleteSiAnneeScolaire) const {
    if (!FDecaler || ADomaine == CDomainePlein) return true;
    const int32_t p = int32_t(ADomaine.PremiereSemaine());
    const int32_t d = int32_t(ADomaine.DerniereSemaine());
    TypeDomaine ancienneAnnee;
    ancienneAnnee.AjouterIntervalle(1, uint32_t(std::clamp(FAncienNbSemaines, 0, 52)));
    if (ADomaine == ancienneAnnee) {
        ADomaine = AAnneeCompleteSiAnneeScolaire ? CDomainePlein : NouvelleAnnee();
        return true;
    }
    if (d < FNouvellePremiereSemaine || p > FNouvelleDerniereSemaine) {
        ADomaine = CDomaineVide;
        return false;
    }
    TypeDomaine r;
    if (ACompleterDomaine && FDecalage < 0 && p == 1) r.AjouterIntervalle(1, uint32_t(std::min(-FDecalage, 52)));
    if (ACompleterDomaine && FNouvelleDerniereSemaine > FAncienNbSemaines && d == FAncienNbSemaines) {
        const int32_t l = FAncienNbSemaines - FDecalage;
        if (l >= 1 && l <= 52)
            r.AjouterIntervalle(uint32_t(l), uint32_t(std::clamp(FNouvelleDerniereSemaine - FDecalage, 0, 52)));
    }
    for (int32_t i = p; i <= d; ++i) {
        const int32_t n = i - FDecalage;
        if (ADomaine.Contient(uint32_t(i)) && n >= 1 && i <= FNouvelleDerniereSemaine && n <= 52)
            r.AjouterSemaine(uint32_t(n));
    }
    ADomaine = AAnneeCompleteSiAnneeScolaire && r == NouvelleAnnee() ? CDomainePlein : r;
    return true;
}

TDateTime DatePremierJourGrilleDuMois(uint32_t APremierJourSemaine, int32_t AMois) {
    int annee, mois, jour;
    DecodeDate(Date(), annee, mois, jour);
    const TDateTime x = EncodeDate(annee, AMois, 1);
    int32_t k = int32_t(APremierJourSemaine) - DayOfWeek(x);
    if (k < 0) k += 7;
    return x + k;
}

namespace {

String AcademieUtilitaireAnnee(TBaseXiBrv* ABase) {
    if (!ABase || !ABase->XiEtablissementBase() || !ABase->RequetesEtablissementBase()) return {};
    TypeEtablissement etablissement;
    const uint32_t principal = ABase->XiEtablissementBase()->NumeroEtablissementPrincipal();
    if (!principal || !ABase->RequetesEtablissementBase()->LireEtablissement(principal, etablissement)) return {};
    return etablissement.Academie;
}

} // namespace

void InitialiserChangementAnneeScolaire(TBaseXiBrv* ABase, bool AAvecZoneDeVacances,
                                        TypeChangementAnneeScolaire& AParametres,
                                        const TTrouveurAcademie& ATrouverAcademie) {
    AParametres = TypeChangementAnneeScolaire{};
    const String academie = AcademieUtilitaireAnnee(ABase);
    TypeZoneDeVacances zone = ZoneNulle;
    if (AAvecZoneDeVacances && ATrouverAcademie && ATrouverAcademie(academie, zone)) {
        TRecuperateurDatesAnneeScolaireZone recuperateur(zone, 0, Date());
        AParametres.DateDebut = recuperateur.GetDateDebutAnneeScolaire();
        AParametres.DateFin = recuperateur.GetDateFinAnneeScolaire();
    }
    if (AParametres.DateDebut == 0 || AParametres.DateFin == 0) {
        const TParametresGrille* grille = ABase ? ABase->ParametresGrille() : nullptr;
        // Monday when there is no grid to ask.
        AParametres.DateDebut = DatePremierJourGrilleDuMois(grille ? grille->PremierJourSemaine() : 2, 9);
        AParametres.DateFin = AParametres.DateDebut + 363;
    }
    TypeChangementAnneeScolaire& p = AParametres;
    p.ConserverLesCours = true;
    p.ConserverLesConseils = true;
    p.DepositionnerLesConseils = true;
    p.ConserverLesPeriodes = true;
    p.ConserverContraintesMatieres = true;
    p.ConserverLesSalles = true;
    p.ConserverLesContraintesDesProfesseurs = true;
    p.ConserverLesContraintesDesClasses = true;
    p.ConserverLesEleves = true;
    p.TransfererInfosScolariteEleves = true;
    p.IgnorerElevesSortisDEtablissement = true;
    p.SupprimerResponsablesIsoles = true;
    p.NombreDeCalendriersActifs = ABase && ABase->XiCalendrier() ? ABase->XiCalendrier()->NombreArticles() : 0;
    p.IndisponibilitesProfesseurs = dis_Conserver;
    p.IndisponibilitesClasses = dis_Conserver;
    p.ConserverLettresEnvoyes = true;
    p.DateLimiteSuppressionLettresEnvoyes = p.DateDebut;
    if (ABase && ABase->ParametresAnnee())
        p.DateLimiteSuppressionLettresEnvoyes = std::trunc(double(ABase->ParametresAnnee()->DerniereDate()));
    p.AForcerSuppressionInformationsBase = true;
    p.PourNouvelleBase = true;
    p.SupprimerService = true;
    p.SupprimerSousService = true;
}

TEtatApresChangementAnnee ActualiserApresChangementAnneeScolaire(TBaseXiBrv* ABase) {
    TEtatApresChangementAnnee etat;
    etat.SemainesSelectionnees = CDomainePlein;
    if (!ABase) return etat;
    if (TXiPeriodeCalendrier* periodes = ABase->XiPeriodeCalendrier(); periodes && periodes->NombreArticles() == 1) {
        std::vector<uint32_t> numeros;
        periodes->TousLesNumeros(numeros);
        etat.PeriodeCourante = numeros.front();
    }
    if (ABase->ParametresAnnee()) etat.SemainesSelectionnees = ABase->ParametresAnnee()->DomaineAnnee();
    return etat;
}

std::vector<uint32_t> SessionsRencontreHorsAnnee(TBaseXiBrv* ABase, TDateTime APremiere, TDateTime ADerniere) {
    std::vector<uint32_t> horsAnnee;
    TXiSessionRencontre* rencontres = ABase->XiSessionRencontre();
    if (!rencontres) return horsAnnee;
    const double premier = std::trunc(double(APremiere)), dernier = std::trunc(double(ADerniere));
    for (uint32_t r : rencontres->TousLesNumeros()) {
        TypeSessionRencontre s;
        if (!rencontres->TryLireArticle(r, s)) continue;
        const double jour = std::trunc(double(s.Jour));
        if (jour < premier || jour > dernier) horsAnnee.push_back(r);
    }
    return horsAnnee;
}
