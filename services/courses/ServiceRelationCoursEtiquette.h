#pragma once
// The label a course shows in the timetable of a week, one link per course and week. A normal
// course keeps a link only on the weeks where something touches it (cancelled, replaced, in a
// council, a public holiday...); a link that would only repeat what the course shows by itself
// is not stored.

#include "declarations/courses/ServicesCours.h"
#include "services/ServiceBrivel.h"

class TServiceRelationCoursEtiquette : public TServiceBrivel, public virtual IServiceRelationCoursEtiquette {
    TLX_CLASS(TServiceRelationCoursEtiquette, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationCoursEtiquette)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ASemaine,
               uint32_t& ANumeroCree) override;
    void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(uint32_t ANumeroCours,
                                                               const TypeDomaine& AAncienDomaine,
                                                               const TypeDomaine& ANouveauDomaine) override;
    void PropagerEtiquetteDuCoursSurDomaine(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                            const TypeDomaine& ADomaineAjoute) override;
    void ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                 uint32_t ASemaine) override;
    void ChangerEtiquetteDesCours(std::span<const uint32_t> ATableauCours, uint32_t ANumeroEtiquette,
                                  uint32_t ASemaine) override;
    void AffecterEtiquettesSemainesSurCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                            std::span<const uint32_t> ANumerosSemaines,
                                            std::span<const uint32_t> ATableauEtiquettes) override;
    void SupprimerSiCoursNonAnnule(uint32_t ANumeroCours, const TypeDomaineHebdomadaire& ADomaine) override;
    void Supprimer(uint32_t ANumeroRelationCoursEtiquette) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsCoursEtiquette,
                                       TypeOptionOperationTableau AOption) override;
    void EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours, const TypeDomaine& ADomaine) override;

private:
    // Creer of the base's own label service, so that a stand-in of it sees every creation.
    void CreerParLeService(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine);
};
