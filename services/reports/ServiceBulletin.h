#pragma once
// The report-card layouts. A layout's absence details only narrow what is shown: the unjustified
// absences are detailed only when absences are shown, and shown alone only when detailed. The
// base's credit management follows the layouts: on as soon as one shows credits, off when the
// last one stops. The predefined layout can be neither renamed nor deleted; the class/period
// links of a deleted layout take the predefined one.

#include "declarations/assessment/ServicesConseils.h"
#include "services/ServiceBrivel.h"

class TServiceBulletin : public TServiceBrivel, public virtual IServiceBulletin {
    TLX_CLASS(TServiceBulletin, TServiceBrivel)
    TLX_INTERFACES(IServiceBulletin)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // A user layout from the record, whatever origin it carries (a copy of the predefined one).
    void CreerSurModele(TypeBulletin& ABulletin, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, uint32_t& ANumeroCree) override;
    // ABulletin comes back as stored (its absence details adjusted, its ident and origin the
    // layout's); the predefined layout's name is refused as by ModifierNom.
    void Modifier(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) override;
    void ModifierNom(uint32_t ANumeroBulletin, const String& ANom) override;
    void ModifierNumeroEntete(uint32_t ANumeroBulletin, uint32_t ANumeroEntete) override;
    void Supprimer(uint32_t ANumeroBulletin) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauBulletins,
                                       TypeOptionOperationTableau AOption) override;

    // The enumerations of a record a peer sent, each within its members.
    static void VerifierEnumerations(const TypeBulletin& ABulletin);

private:
    // The base's credit management switched on or off as the layouts now show credits.
    void SuivreGestionECTS(bool AAfficherECTS);
};
