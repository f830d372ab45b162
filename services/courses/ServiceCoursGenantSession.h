#pragma once
// The ordinary courses that can hinder the councils of a session, one row per session and
// course with its priority: the councils avoid the course, may take its place, or have
// cancelled it. A course that stops being cancelled for the session loses its council tag over
// the session's weeks unless it is cancelled there.

#include "declarations/courses/ServiceCoursGenantSession.h"
#include "services/ServiceBrivel.h"

class TServiceCoursGenantSession : public TServiceBrivel, public virtual IServiceCoursGenantSession {
    TLX_CLASS(TServiceCoursGenantSession, TServiceBrivel)
    TLX_INTERFACES(IServiceCoursGenantSession)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, TypePrioriteCoursGenant APriorite,
               uint32_t& ANumeroCree) override;
    void ModifierPriorite(uint32_t ANumeroCoursGenantSession, TypePrioriteCoursGenant APriorite) override;
    ComPtr<IResultat> ModifierPrioriteTableau(std::span<const uint32_t> ATableauCoursGenantsSession,
                                              TypePrioriteCoursGenant APriorite,
                                              TypeOptionOperationTableau AOption) override;
    bool ChangerPrioriteDeSession(uint32_t ANumeroCours, uint32_t ANumeroSession,
                                  TypePrioriteCoursGenant APriorite) override;
    ComPtr<IResultat> ChangerPrioriteDuTableauDeSession(std::span<const uint32_t> ATableauCours, uint32_t ANumeroSession,
                                                        TypePrioriteCoursGenant APriorite,
                                                        TypeOptionOperationTableau AOption) override;
    void CreerPourSession(uint32_t ANumeroSession) override;
    void Supprimer(uint32_t ANumeroCoursGenantSession) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCoursGenantsSession,
                                       TypeOptionOperationTableau AOption) override;

private:
    void RetirerEtiquetteDuCoursGenant(uint32_t ACoursGenant);
};
