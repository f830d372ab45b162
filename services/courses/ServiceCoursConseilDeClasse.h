#pragma once
// The state of a class-council course: unplaced (unless locked, or forced), locked and
// unlocked, its state, place and duration set together, its last change stamped. Each write
// goes through the course access path; unplacing or re-placing a council takes the council tag
// off the courses hindering it over the session's weeks (unless they are cancelled). Any other
// course is left alone silently.

#include "declarations/courses/ServicesCours.h"
#include "services/courses/ServiceAccesCoursDirect.h"

class TServiceCoursConseilDeClasse : public TServiceAccesCoursDirect, public virtual IServiceCoursConseilDeClasse {
    TLX_CLASS(TServiceCoursConseilDeClasse, TServiceAccesCoursDirect)
    TLX_INTERFACES(IServiceCoursConseilDeClasse)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;
    void DeclarerProxies() override;

    void Depositionner(uint32_t ANumeroCours, bool AForcerSiVerrouile) override;
    ComPtr<IResultat> DepositionnerTableau(std::span<const uint32_t> ATableauCours, bool AForcerSiVerrouile,
                                           TypeOptionOperationTableau AOption) override;
    void Deverrouiller(uint32_t ANumeroCours) override;
    void Verrouiller(uint32_t ANumeroCours) override;
    void ModifieEtatPlaceEtDuree(uint32_t ANumeroCours, TypeEtatCours AEtatConseil, uint32_t APlace,
                                 uint32_t ADuree) override;
    void ModifierDerniereModif(uint32_t ANumeroCours, const TDateTime& ADerniereModif) override;

private:
    // The checked course read; false when it is no council course.
    bool LireCoursConseil(uint32_t ANumeroCours, TypeCours& ACours);
    void ChangerEtat(uint32_t ANumeroCours, TypeEtatCours ADe, TypeEtatCours AVers);
    void RetirerEtiquettesDuConseil(uint32_t AConseil);
};
