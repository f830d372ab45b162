#pragma once
// The mark-sheet templates. Each setter changes one field (or the few that go with it) of one
// template. The predefined template keeps its name, its ranking and its three competence options
// (refused as a default article); its other fields change like a user template's. A deleted
// template's classes take the predefined one.

#include "declarations/assessment/ServicesConseils.h"
#include "services/ServiceBrivel.h"

// The check a setter makes before it reads the template: that it exists (0 refused), that the
// table lets it change (not the predefined one), or none beyond the read itself. A missing
// template is refused alike by all three.
enum TypeControleMaquette : uint8_t { CM_Existe, CM_Modifiable, CM_Lecture };

// The one-field setters: operation, value type, field, check.
#define TLX_CHAMPS_MAQUETTE_RELEVE(X)                                                                     \
    X(ModifierLibelle, const String&, Libelle, CM_Modifiable)                                              \
    X(ModifierTitreReleve, const String&, TitreReleve, CM_Existe)                                          \
    X(ModifierTitreDevoirBareme, const String&, TitreDevoirBareme, CM_Existe)                              \
    X(ModifierAfficherEnteteEtablissement, bool, AfficherEnteteEtablissement, CM_Existe)                   \
    X(ModifierNomEntete, const String&, NomEntete, CM_Existe)                                              \
    X(ModifierDestinataireNomPlusPrenom, bool, DestinataireNomPlusPrenom, CM_Existe)                       \
    X(ModifierDestinataireFormatEnveloppe, bool, DestinataireFormatEnveloppe, CM_Existe)                   \
    X(ModifierAfficherCadreAdresse, bool, AfficherCadreAdresse, CM_Existe)                                 \
    X(ModifierAfficherConseilDeClasse, bool, AfficherConseilDeClasse, CM_Existe)                           \
    X(ModifierAfficherMEF, bool, AfficherMEF, CM_Existe)                                                   \
    X(ModifierAfficher2ndPrenom, bool, Afficher2ndPrenom, CM_Existe)                                       \
    X(ModifierAfficherEffectif, bool, AfficherEffectif, CM_Existe)                                         \
    X(ModifierAfficherSanction, bool, AfficherSanction, CM_Existe)                                         \
    X(ModifierAfficherPunition, bool, AfficherPunition, CM_Existe)                                         \
    X(ModifierAfficherRetard, bool, AfficherRetard, CM_Existe)                                             \
    X(ModifierAfficherAbsenceInjustifiees, bool, AfficherAbsenceInjustifiees, CM_Existe)                   \
    X(ModifierAfficherHCoursManquees, bool, AfficherHCoursManquees, CM_Existe)                             \
    X(ModifierAfficherAbsence, bool, AfficherAbsence, CM_Existe)                                           \
    X(ModifierAfficherNaissance, bool, AfficherNaissance, CM_Existe)                                       \
    X(ModifierAfficherPhotoEleve, bool, AfficherPhotoEleve, CM_Existe)                                     \
    X(ModifierAfficherNoNational, bool, AfficherNoNational, CM_Existe)                                     \
    X(ModifierAfficherRegime, bool, AfficherRegime, CM_Existe)                                             \
    X(ModifierAfficherRedoublant, bool, AfficherRedoublant, CM_Existe)                                     \
    X(ModifierAfficherEtabPrecedent, bool, AfficherEtabPrecedent, CM_Existe)                               \
    X(ModifierAfficherVilleEtabPrecedent, bool, AfficherVilleEtabPrecedent, CM_Existe)                     \
    X(ModifierAfficherProfPrincipal, bool, AfficherProfPrincipal, CM_Existe)                               \
    X(ModifierAfficherCommentaire, bool, AfficherCommentaire, CM_Existe)                                   \
    X(ModifierAfficherCoefficients, bool, AfficherCoefficients, CM_Existe)                                 \
    X(ModifierAfficherMoyenneDevoirs, bool, AfficherMoyenneDevoirs, CM_Existe)                             \
    X(ModifierAfficheMoyennesAnneeEtPeriode, bool, AfficheMoyennesAnneeEtPeriode, CM_Existe)               \
    X(ModifierAfficheMoyennesInfEtSup, bool, AfficheMoyennesInfEtSup, CM_Existe)                           \
    X(ModifierAfficherAppreciations, bool, AfficherAppreciations, CM_Existe)                               \
    X(ModifierAfficherAppreciationParSousService, bool, AfficherAppreciationParSousService, CM_Existe)     \
    X(ModifierAfficherAppreciationPiedDeReleve, bool, AfficherAppreciationPiedDeReleve, CM_Existe)         \
    X(ModifierAppliquerOrdreMatiereBulletin, bool, AppliquerOrdreMatiereBulletin, CM_Existe)               \
    X(ModifierOrientationPortrait, bool, OrientationPortrait, CM_Existe)                                   \
    X(ModifierAfficherSignature, bool, AfficherSignature, CM_Existe)                                       \
    X(ModifierAfficherNomSignataire, bool, AfficherNomSignataire, CM_Existe)                               \
    X(ModifierAfficherCoSignature, bool, AfficherCoSignature, CM_Lecture)                                  \
    X(ModifierAfficherNomCoSignataire, bool, AfficherNomCoSignataire, CM_Lecture)                          \
    X(ModifierAfficherDate, bool, AfficherDate, CM_Existe)                                                 \
    X(ModifierAfficherDateDevoir, bool, AfficherDateDevoir, CM_Existe)                                     \
    X(ModifierAfficherMoyenneGenerale, bool, AfficherMoyenneGenerale, CM_Existe)                           \
    X(ModifierAfficherMoyenneClasse, bool, AfficherMoyenneClasse, CM_Existe)                               \
    X(ModifierAfficherClassement, bool, AfficherClassement, CM_Modifiable)                                 \
    X(ModifierAfficherMention, bool, AfficherMention, CM_Existe)                                           \
    X(ModifierTexteMention, const String&, TexteMention, CM_Existe)                                        \
    X(ModifierAjoutMentionNoDePage, bool, AjoutMentionNoDePage, CM_Existe)                                 \
    X(ModifierNomSignataire, const String&, NomSignataire, CM_Existe)                                      \
    X(ModifierNomCoSignataire, const String&, NomCoSignataire, CM_Lecture)                                 \
    X(ModifierAfficherCompetences, bool, AfficherCompetences, CM_Modifiable)                               \
    X(ModifierAfficherItemsValides, bool, AfficherItemsValides, CM_Modifiable)                             \
    X(ModifierAfficherEvaluations, bool, AfficherEvaluations, CM_Modifiable)

class TServiceMaquetteReleve : public TServiceBrivel, public virtual IServiceMaquetteReleve {
    TLX_CLASS(TServiceMaquetteReleve, TServiceBrivel)
    TLX_INTERFACES(IServiceMaquetteReleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // A user template from the table's default record (the main letterhead) with the label.
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
#define TLX_SETTER_MAQUETTE(Operation, TypeValeur, Champ, Controle) \
    void Operation(uint32_t ANumeroMaquetteReleve, TypeValeur AValeur) override;
    TLX_CHAMPS_MAQUETTE_RELEVE(TLX_SETTER_MAQUETTE)
#undef TLX_SETTER_MAQUETTE
    // Not shown clears the envelope format and the surname first; the name alone clears the
    // envelope format.
    void ModifierAfficherDestinataire(uint32_t ANumeroMaquetteReleve,
                                      TypeAffichageDestinataire AAfficherDestinataire) override;
    // One foot block's frame or background; the other block is left as it is.
    void ModifierAvecCadreEsthetiqueReleve(uint32_t ANumeroMaquetteReleve, TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                           bool AAvecCadre) override;
    void ModifierCouleurFondEsthetiqueReleve(uint32_t ANumeroMaquetteReleve, TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                             TColor ACouleur) override;
    // Also shows the establishment's header; the table refuses a number of no letterhead.
    void ModifierNumeroEntete(uint32_t ANumeroMaquetteReleve, uint32_t ANumeroEntete) override;
    void Supprimer(uint32_t ANumeroMaquetteReleve) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMaquettesReleve,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The template checked as asked, read, changed by AChangement and written back.
    void ModifierMaquette(uint32_t ANumero, TypeControleMaquette AControle,
                          const std::function<void(TypeMaquetteReleve&)>& AChangement);
};
