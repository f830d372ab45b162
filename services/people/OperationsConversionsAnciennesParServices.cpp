// What the converters of older bases ask of the services, once the base has them: each row they
// make or change goes through the service a client would call, which adds what it adds (the
// logins of a new staff member, the journal of each change). A base read before its services
// are in its list (the server's own reading, the tools) keeps the converters' table writes.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesEvaluation.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServiceRelationMatiereMatiereGEP.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/references/ServicesFonctionsPersonnel.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesVieScolaire.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "tables/common/ServicesBase.h"

class TOperationsConversionsAnciennesParServices : public IOperationsConversionsAnciennes {
public:
    TOperationsConversionsAnciennesParServices() { RecenserOperationsConversionsAnciennes(this); }
    ~TOperationsConversionsAnciennesParServices() override {
        if (OperationsConversionsAnciennes() == this) RecenserOperationsConversionsAnciennes(nullptr);
    }

    bool CreerCoordonnees(TBaseXi* B, TypeCoordonnees& A, uint32_t& N) override {
        return Appeler<IServiceCoordonnees>(B, [&](auto& s) { s.CreerSurModele(A, N); });
    }
    bool CreerAuthentifiant(TBaseXi* B, TypeAuthentifiant& A, uint32_t& N) override {
        return Appeler<IServiceAuthentifiant>(B, [&](auto& s) { s.Creer(A, N); });
    }
    bool CreerFonctionPersonnel(TBaseXi* B, const String& ANom, TypeGenreFonctionPersonnel AGenre,
                                uint32_t& N) override {
        return Appeler<IServiceFonctionPersonnel>(B, [&](auto& s) { s.Creer(ANom, AGenre, N); });
    }
    bool CreerFonctionPersonnelSurModele(TBaseXi* B, TypeFonctionPersonnel& A, uint32_t& N) override {
        return Appeler<IServiceFonctionPersonnel>(B, [&](auto& s) { s.CreerSurModele(A, N); });
    }
    bool CreerFonctionEntreprise(TBaseXi* B, const String& ANom, uint32_t& N) override {
        return Appeler<IServiceFonctionEntreprise>(B, [&](auto& s) { s.Creer(ANom, N); });
    }
    bool CreerPersonnel(TBaseXi* B, const TypePersonnel& P, uint32_t& N) override {
        return Appeler<IServicePersonnel>(B, [&](auto& s) {
            s.CreerEntierement(P.OrigineCreation, P.Nom, P.Prenom, P.NumeroCivilite, P.NumeroFonction,
                               P.NumeroAuthentifiant, P.NumeroAuthentifiantCAS, P.NumeroCoordonnees,
                               P.NumeroAutorisation, P.AutoriseSanction, P.PresidentConseil,
                               P.DestinataireInfosGenerales, P.DestinataireInfosParent, N);
        });
    }
    bool SupprimerPersonnels(TBaseXi* B, const std::vector<uint32_t>& ANumeros) override {
        return Appeler<IServicePersonnel>(
            B, [&](auto& s) { s.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
    }
    bool ModifierPersonnel(TBaseXi* B, uint32_t ANumero, TypePersonnel& P) override {
        return Appeler<IServicePersonnel>(B, [&](auto& s) { s.ModifierSurModele(ANumero, P); });
    }
    bool CreerInspecteur(TBaseXi* B, TypeInspecteurPedagogique& A, uint32_t& N) override {
        return Appeler<IServiceInspecteurPedagogique>(B, [&](auto& s) { s.CreerSurModele(A, N); });
    }
    bool CreerInspecteurNomme(TBaseXi* B, const String& ANom, const String& APrenom, uint32_t& N) override {
        return Appeler<IServiceInspecteurPedagogique>(B, [&](auto& s) { s.Creer(ANom, APrenom, N); });
    }
    bool ModifierProfesseurAvecAuthentifiant(TBaseXi* B, uint32_t ANumero, TypeProfesseur& P,
                                             TypeCoordonnees* C, TypeAuthentifiant& A) override {
        return Appeler<IServiceProfesseur>(B, [&](auto& s) {
            if (C)
                s.ModifierSurModeleAvecCoordonneesEtAuthentifiant(ANumero, P, *C, A, false);
            else
                s.ModifierSurModeleAvecAuthentifiant(ANumero, P, A, false);
        });
    }
    bool ModifierProfesseur(TBaseXi* B, uint32_t ANumero, TypeProfesseur& P) override {
        return Appeler<IServiceProfesseur>(B, [&](auto& s) { s.ModifierSurModele(ANumero, P, true); });
    }
    // The pupil as the converter gives him, his exit left as the base held it: managing it again
    // would move it to a mark typed after it and delete the absences noted after it, and only for
    // the pupils the converter happens to write (those with a photo).
    bool ModifierEleve(TBaseXi* B, uint32_t ANumero, TypeEleve& E) override {
        return Appeler<IServiceEleve>(
            B, [&](auto& s) { s.ModifierSurModele(ANumero, E, true, false, false, false, false); });
    }
    bool ModifierRencontresSepareesEleve(TBaseXi* B, uint32_t ANumero, bool ARencontresSeparees) override {
        return Appeler<IServiceEleve>(
            B, [&](auto& s) { s.ModifierRencontresSepareesDesResponsables(ANumero, ARencontresSeparees); });
    }
    bool CreerRelationEleveResponsable(TBaseXi* B, const TypeRelationEleveResponsable& R,
                                       uint32_t& N) override {
        return Appeler<IServiceRelationEleveResponsable>(B, [&](auto& s) {
            s.CreerAvecInfosComplet(R.NumeroEleve, R.NumeroResponsable, R.NumeroLienParente,
                                    R.DestinataireBulletin, R.DestinataireInfosEleve,
                                    R.DestinataireInfosProfesseur, R.DestinataireInfosRencontre,
                                    R.ResponsableLegal, N);
        });
    }
    bool CreerConvocationObligatoire(TBaseXi* B, uint32_t AConseil, TypeGenreConvocationConseil AGenre,
                                     uint32_t AConvoque, uint32_t& N) override {
        return Appeler<IServiceConvocationConseil>(
            B, [&](auto& s) { s.CreerObligatoire(AConseil, AGenre, AConvoque, N); });
    }

    bool CreerEtablissement(TBaseXi* B, TypeEtablissement& E, uint32_t& N) override {
        return Appeler<IServiceEtablissement>(B, [&](auto& s) { s.CreerSurModele(E, N); });
    }
    bool CreerEtablissementNomme(TBaseXi* B, const String& ANom, const String& ARNE,
                                 TypeUtilisationsEtablissement AUtilisation, uint32_t& N) override {
        return Appeler<IServiceEtablissement>(B, [&](auto& s) { s.Creer(ANom, ARNE, AUtilisation, N); });
    }
    bool ModifierCoordonneesEtablissement(TBaseXi* B, uint32_t ANumero,
                                          const TypeCoordonneesEtablissement& C) override {
        return Appeler<IServiceEtablissement>(B, [&](auto& s) { s.ModifierCoordonnees(ANumero, C); });
    }
    bool ModifierUtilisationEtablissement(TBaseXi* B, uint32_t ANumero,
                                          TypeUtilisationsEtablissement U) override {
        return Appeler<IServiceEtablissement>(B, [&](auto& s) { s.ModifierUtilisation(ANumero, U); });
    }
    bool CreerVille(TBaseXi* B, const String& ALibelle, uint32_t ADepartement, uint32_t& N) override {
        return Appeler<IServiceVille>(B, [&](auto& s) { s.Creer(ALibelle, ADepartement, N); });
    }
    bool ModifierDepartementVille(TBaseXi* B, uint32_t AVille, uint32_t ADepartement) override {
        return Appeler<IServiceVille>(B, [&](auto& s) { s.ModifierDepartement(AVille, ADepartement); });
    }
    bool ModifierCodeInseeVille(TBaseXi* B, uint32_t AVille, const String& ACode) override {
        return Appeler<IServiceVille>(B, [&](auto& s) { s.ModifierCodeCommuneInsee(AVille, ACode); });
    }
    bool CreerDepartement(TBaseXi* B, const String& ACode, const String& ALibelle, uint32_t& N) override {
        return Appeler<IServiceDepartement>(B, [&](auto& s) { s.Creer(ACode, ALibelle, N); });
    }

    bool CreerClasseHistorique(TBaseXi* B, const String& ANom, uint32_t ANiveau, uint32_t& N) override {
        return Appeler<IServiceClasseHistorique>(B, [&](auto& s) { s.Creer(ANom, ANiveau, N); });
    }
    bool CreerProfesseurHistorique(TBaseXi* B, const String& ANom, const String& APrenom, uint32_t ACivilite,
                                   uint32_t& N) override {
        return Appeler<IServiceProfesseurHistorique>(B,
                                                     [&](auto& s) { s.Creer(ANom, APrenom, ACivilite, N); });
    }
    bool CreerMatiereGEP(TBaseXi* B, TypeMatiereGEP& M, uint32_t& N) override {
        return Appeler<IServiceMatiereGEP>(B, [&](auto& s) { s.CreerSurModele(M, N); });
    }
    bool CreerRelationMatiereMatiereGEP(TBaseXi* B, uint32_t AMatiere, uint32_t AMatiereGEP,
                                        const String& ACode, const String& AMatricule, uint32_t& N) override {
        return Appeler<IServiceRelationMatiereMatiereGEP>(
            B, [&](auto& s) { s.Creer(AMatiere, AMatiereGEP, ACode, AMatricule, N); });
    }
    bool ModifierPilierMetaMatiere(TBaseXi* B, uint32_t ANumero, uint32_t APilier) override {
        return Appeler<IServiceMetaMatiere>(B,
                                            [&](auto& s) { s.ModifierPilierDeCompetence(ANumero, APilier); });
    }

    bool ModifierCoursCorrection(TBaseXi* B, uint32_t ANumero, TypeCours& C) override {
        return Appeler<IServiceCorrectionCoursDirect>(B,
                                                      [&](auto& s) { s.DoModifierCours_Corr(ANumero, C); });
    }
    bool ModifierRelationCoursRessourceCorrection(TBaseXi* B, uint32_t ANumero,
                                                  TypeRelationCoursRessource& R) override {
        return Appeler<IServiceCorrectionCoursDirect>(
            B, [&](auto& s) { s.DoModifierRelationCoursRessource_Corr(ANumero, R); });
    }
    bool CreerAnnulationCours(TBaseXi* B, uint32_t ACours, TypeCauseAnnulationCours ACause,
                              uint32_t ANumeroCause, const TypeDomaine& ADomaine, uint32_t& N) override {
        return Appeler<IServiceAnnulationCoursDirect>(
            B, [&](auto& s) { s.Creer(ACours, ACause, ANumeroCause, ADomaine, N); });
    }
    bool EtiqueterCoursPourConseil(TBaseXi* B, uint32_t ACours, const TypeDomaine& ADomaine) override {
        return Appeler<IServiceRelationCoursEtiquette>(
            B, [&](auto& s) { s.EtiqueterCoursPourConseilSiPasDeja(ACours, ADomaine); });
    }
    bool SupprimerEtiquetteCours(TBaseXi* B, uint32_t ANumero) override {
        return Appeler<IServiceEtiquetteCours>(B, [&](auto& s) { s.Supprimer(ANumero); });
    }

    bool SupprimerArticleVide(TBaseXi* B, TypeArticleVideObsolete AGenre, uint32_t ANumero) override {
        switch (AGenre) {
        case AVO_Civilite:
            return Appeler<IServiceCivilite>(B, [&](auto& s) { s.Supprimer(ANumero); });
        case AVO_RegimeEleve:
            return Appeler<IServiceRegimeEleve>(B, [&](auto& s) { s.Supprimer(ANumero); });
        case AVO_Discipline:
            return Appeler<IServiceDiscipline>(B, [&](auto& s) { s.Supprimer(ANumero); });
        case AVO_Niveau:
            return Appeler<IServiceNiveau>(B, [&](auto& s) { s.Supprimer(ANumero); });
        }
        return false;
    }
    bool ModifierPlaceFinAbsence(TBaseXi* B, uint32_t ANumero, uint32_t APlaceFin) override {
        return Appeler<IServiceAbsenceEleve>(B, [&](auto& s) { s.ModifierPlaceFin(ANumero, APlaceFin); });
    }
    bool ModifierDemiJourneesAbsence(TBaseXi* B, uint32_t ANumero, uint32_t ADemiJournees) override {
        return Appeler<IServiceAbsenceEleve>(B,
                                             [&](auto& s) { s.ModifierDJBulletin(ANumero, ADemiJournees); });
    }
    bool ModifierSousItem(TBaseXi* B, uint32_t ANumero, TypeSousItem& S) override {
        return Appeler<IServiceSousItem>(B, [&](auto& s) { s.Modifier(ANumero, S); });
    }
    bool ModifierExamenEleves(TBaseXi* B, const std::vector<uint32_t>& AEleves, uint32_t AExamen) override {
        return Appeler<IServiceEleve>(
            B, [&](auto& s) { s.ModifierExamenScolaireTableau(AEleves, AExamen, OOT_ContinuerSiErreur); });
    }
    bool SupprimerLienExamenMetaMatiere(TBaseXi* B, uint32_t ANumero) override {
        return Appeler<IServiceRelationExamenScolaireMetaMatiere>(B, [&](auto& s) { s.Supprimer(ANumero); });
    }
    bool ModifierMetaMatiere(TBaseXi* B, uint32_t ANumero, TypeMetaMatiere& M) override {
        return Appeler<IServiceMetaMatiere>(B, [&](auto& s) { s.Modifier(ANumero, M, true); });
    }
    bool CreerFichierExterne(TBaseXi* B, const String& ARelatif, uint32_t AGenre, int64_t ATaille,
                             const String& AChecksum, uint32_t& N) override {
        return Appeler<IServiceFichierExterne>(
            B, [&](auto& s) { s.CreerEnregistrement(ARelatif, AGenre, ATaille, AChecksum, N); });
    }

    bool AffecterRessourcesAuPersonnel(TBaseXi* B, const std::vector<uint32_t>& ARessources,
                                       TypeGenreRessource AGenre, uint32_t APersonnel) override {
        return Appeler<IServiceRelationPersonnelRessource>(B, [&](auto& s) {
            s.AffecterLesResourcesAuPersonnel(ARessources, AGenre, APersonnel, OOT_ContinuerSiErreur);
        });
    }
    bool ModifierNiveauDAcquisitionRelationEleveCompetence(TBaseXi* B, uint32_t ANumero,
                                                           uint32_t ANiveau) override {
        return Appeler<IServiceRelationEleveCompetence>(
            B, [&](auto& s) { s.ModifierNiveauDAcquisition(ANumero, ANiveau); });
    }
    bool ModifierDateEvaluationRelationEleveCompetence(TBaseXi* B, uint32_t ANumero,
                                                       TDateTime ADate) override {
        return Appeler<IServiceRelationEleveCompetence>(
            B, [&](auto& s) { s.ModifierDateEvaluation(ANumero, ADate); });
    }
    bool CreerRelationEleveSousItem(TBaseXi* B, const TypeRelationEleveSousItem& R, uint32_t& N) override {
        return Appeler<IServiceRelationEleveSousItem>(B, [&](auto& s) {
            s.Creer(R.NumeroEleve, R.NumeroSousItem, R.NumeroRelationElevePilier, R.NumeroNiveauDAcquisition,
                    R.Date, R.GenreIndividu, R.NumeroIndividu, N);
        });
    }
    bool SupprimerPilierDeCompetence(TBaseXi* B, uint32_t ANumero) override {
        return Appeler<IServicePilierDeCompetence>(B, [&](auto& s) { s.Supprimer(ANumero); });
    }
    bool CreerRelationClassePilierDeCompetence(TBaseXi* B, uint32_t AClasse, uint32_t APilier,
                                               uint32_t APalier, uint32_t& N) override {
        return Appeler<IServiceRelationClassePilierDeCompetence>(
            B, [&](auto& s) { s.Creer(AClasse, APilier, APalier, N); });
    }

private:
    // AAppel on the base's service I; False when the base has none.
    template <class I, class F>
    static bool Appeler(TBaseXi* ABase, F AAppel) {
        ComPtr<I> service = ServiceDeListe<I>(ABase ? ABase->ListeServices() : nullptr);
        if (!service) return false;
        AAppel(*service);
        return true;
    }
};

namespace operations_conversions_anciennes_services {
TOperationsConversionsAnciennesParServices g_operations;
} // namespace operations_conversions_anciennes_services
