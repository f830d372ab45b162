#pragma once
// The declarations of the services of the services without a typed getter and those the product family's clients share.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first; after the parent's operations for a derived service).

#include "data/settings/FluxSerialisable.h"
#include "declarations/ServiceBrv.h"
#include "foundation/collections/CollectionDe.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/establishment/TableCP_Entete.h"

#include <span>

TLX_SERVICE(IServiceEnteteCP, "{A96F5354-8DD4-426F-B87C-6CF60A337002}",
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle,
        (Entree, uint32_t, ANumeroEntete), (Const, String, ALibelle)),
    (void, ModifierAfficherLeLogo,
        (Entree, uint32_t, ANumeroEntete), (Entree, bool, AAfficherLeLogo)),
    (void, ModifierTailleR,
        (Entree, uint32_t, ANumeroEntete), (Entree, uint32_t, ATailleR)),
    (void, ModifierTailleB,
        (Entree, uint32_t, ANumeroEntete), (Entree, uint32_t, ATailleB)),
    (void, ModifierAfficherLeTexte,
        (Entree, uint32_t, ANumeroEntete), (Entree, bool, AAfficherLeTexte)),
    (void, ModifierProportions,
        (Entree, uint32_t, ANumeroEntete), (Entree, bool, AProportions)),
    (void, ModifierAffichageADroite,
        (Entree, uint32_t, ANumeroEntete), (Entree, bool, AAffichageADroite)),
    (void, ModifierAffichageCadre,
        (Entree, uint32_t, ANumeroEntete), (Entree, bool, AAffichageCadre)),
    (void, ModifierTexte,
        (Entree, uint32_t, ANumeroEntete), (Entree, uint32_t, AIndex),
        (Const, String, ATexte)),
    (void, ModifierAutorisationTexte, (Entree, uint32_t, ANumeroEntete),
        (Entree, uint32_t, AIndex), (Entree, bool, AAutorisationTexte)),
    (void, ModifierPolice,
        (Entree, uint32_t, ANumeroEntete), (Entree, uint32_t, AIndex),
        (Const, String, APolice)),
    (void, ModifierHeight, (Entree, uint32_t, ANumeroEntete),
        (Entree, uint32_t, AIndex), (Entree, uint16_t, AHeight)),
    (void, ModifierStyle,
        (Entree, uint32_t, ANumeroEntete), (Entree, uint32_t, AIndex),
        (Entree, uint16_t, AStyle)),
    (void, ModifierCouleur, (Entree, uint32_t, ANumeroEntete),
        (Entree, uint32_t, AIndex), (Entree, int32_t, ACouleur)),
    (void, ModifierAlignementTexte,
        (Entree, uint32_t, ANumeroEntete), (Entree, TypeAlignementTexte, AAlignementTexte)),
    (void, ModifierLogo,
        (Entree, uint32_t, ANumeroEntete), (Const, TByteDynArray, ALogo)),
    (void, SupprimerLogo,
        (Entree, uint32_t, ANumeroEntete)),
    (void, _Supprimer,
        (Entree, uint32_t, ANumeroEntete)),
    (ComPtr<IResultat>, _SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauEntetes),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, CreerSurModele, (Var, TypeEnteteCP, AEntete),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroEntete),
        (Var, TypeEnteteCP, AEntete)))
TLX_GETTER_SERVICE(EnteteCP)

TLX_SERVICE(IServiceLettreTypeCP, "{2C50A92F-93AC-4DF1-B717-6E5118174560}",
    (ComPtr<IResultat>, ModifierNomFichier, (Entree, uint32_t, ANumeroLettreType), (Const, String, ANomFichier),
        (Const, String, ALibelle)),
    (ComPtr<IResultat>, ModifierStreamFichier,
        (Entree, uint32_t, ANumeroLettreType), (Const, TFluxSerialisable*, AStreamFichier),
        (Entree, bool, AFichierPhysiqueSeulement)),
    (ComPtr<IResultat>, ModifierEnregistrementStreamFichier,
        (Entree, uint32_t, ANumeroLettreType),
        (Const, TFluxSerialisable*, AStreamFichier)),
    (ComPtr<IResultat>, ModifierLibelle,
        (Entree, uint32_t, ANumeroLettreType),
        (Const, String, ALibelle)),
    (ComPtr<IResultat>, ModifierIdentLettreTypeSuivante,
        (Entree, uint32_t, ANumeroLettreType),
        (Entree, uint32_t, AIdentLettreTypeSuivante)),
    (ComPtr<IResultat>, ModifierDelaiLettreTypeSuivante,
        (Entree, uint32_t, ANumeroLettreType),
        (Entree, uint32_t, ADelaiLettreTypeSuivante)),
    (ComPtr<IResultat>, ModifierProposeeParDefaut,
        (Entree, uint32_t, ANumeroLettreType),
        (Entree, bool, AProposeeParDefaut)),
    (ComPtr<IResultat>, ModifierProposeeParDefautTableau,
        (Const, std::span<const uint32_t>, ATableauLettresTypes), (Entree, bool, AProposeeParDefaut),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierFichierPresent,
        (Entree, uint32_t, ANumeroLettreType),
        (Entree, bool, AFichierPresent)),
    (ComPtr<IResultat>, ModifierEntete,
        (Entree, uint32_t, ANumeroLettreType),
        (Entree, uint32_t, ANumeroEntete)),
    (ComPtr<IResultat>, RestaurerLettreOriginale,
        (Entree, uint32_t, ANumeroLettreType)),
    (ComPtr<IResultat>, Supprimer,
        (Entree, uint32_t, ANumeroLettreType)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauLettresTypes),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerToutes,
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(LettreTypeCP)

TLX_SERVICE(IServiceLettreTypeServeur, "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}",
    (ComPtr<IResultat>, RecupererStreamFichier, (Entree, uint32_t, ANumeroLettreType),
        (Sortie, TFluxSerialisable*, AStreamFichier)))
TLX_GETTER_SERVICE(LettreTypeServeur)

TLX_SERVICE(IServiceMutuelle, "{FA0AE06F-C5B4-4F24-8C9C-2B4D401963F4}",
    (void, Creer, (Const, String, ANom), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom,
        (Entree, uint32_t, ANumeroMutuelle), (Const, String, ANom)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroMutuelle)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauMutuelles), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Mutuelle)

TLX_SERVICE(IServiceRaisonNonCotisationMutuelle, "{EB68B313-A2B3-4939-B995-3E50CF4BCD06}",
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle,
        (Entree, uint32_t, ANumeroRaisonNonCotisationMutuelle), (Const, String, ALibelle)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroRaisonNonCotisationMutuelle)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRaisonsNonCotisationMutuelle),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RaisonNonCotisationMutuelle)

TLX_SERVICE(IServiceSignatureCP, "{A2C9D622-B412-4945-A4A3-DEA8C567CACB}",
    (void, Creer, (Const, String, ALibelle), (Const, TByteDynArray, ALogo),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroSignature),
        (Const, String, ALibelle)),
    (void, ModifierLogo, (Entree, uint32_t, ANumeroSignature),
        (Const, TByteDynArray, ALogo)),
    (void, _Supprimer, (Entree, uint32_t, ANumeroSignature)))
TLX_GETTER_SERVICE(SignatureCP)

TLX_SERVICE(IServiceSMSTypeCP, "{E82F4905-A394-42E7-B7E7-48BFAF99B5A8}",
    (ComPtr<IResultat>, ModifierLibelle, (Entree, uint32_t, ANumeroSMSType),
        (Const, String, ALibelle)),
    (ComPtr<IResultat>, ModifierTexte, (Entree, uint32_t, ANumeroSMSType),
        (Const, String, ATexte)),
    (ComPtr<IResultat>, ModifierProposeParDefaut, (Entree, uint32_t, ANumeroSMSType),
        (Entree, bool, AProposeParDefaut)),
    (ComPtr<IResultat>, ModifierProposeParDefautTableau,
        (Const, std::span<const uint32_t>, ATableauSMSTypes), (Entree, bool, AProposeParDefaut),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, Supprimer,
        (Entree, uint32_t, ANumeroSMSType)))
TLX_GETTER_SERVICE(SMSTypeCP)
