#pragma once
// What the identity settings of older bases held that today's bases keep in tables of their
// own: the letterhead of bases before 20 (in "PID", or in the raw record of bases before 16),
// and the two signatures of bases of 21.x. The readers gather it with the settings; once the
// whole base is read (its tables filled and given their initial rows), it goes to the migration
// that the layer of the tables registered, which makes the letterhead the base's principal one
// and "Signature 1" and "Signature 2" signatures of the base. Without a migration registered (a
// tool reading a base without those tables) it is dropped, as before.

#include "foundation/rtl/String.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/text/ChainesRessources.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class TBaseXi;
class TNetBase;

TLX_RESOURCESTRING(MigrationIdentite, RS_SignatureMigree1, u"Signature 1")
TLX_RESOURCESTRING(MigrationIdentite, RS_SignatureMigree2, u"Signature 2")

// The letterhead as older bases stored it, field for field.
struct TypeEnteteIdentiteAncienne {
    bool AfficherLeLogo = false;
    uint32_t TailleR = 0;
    uint32_t TailleB = 0;
    bool AfficherLeTexte = false;
    bool Proportions = false;
    bool AffichageADroite = false;
    bool AffichageCadre = false;
    std::array<String, 5> Texte;
    std::array<bool, 5> AutorisationTexte{};
    std::array<String, 2> Police;
    std::array<uint16_t, 5> Height{};
    std::array<uint16_t, 5> Style{};
    std::array<int32_t, 5> Couleur{};
    uint32_t AlignementTexte = 0;
    TBytes Logo;
};

struct TypeSignatureIdentiteAncienne {
    String Libelle;
    TBytes Logo; // the picture as a JPEG file; empty: no picture
};

struct TypeContenuIdentiteAncien {
    std::optional<TypeEnteteIdentiteAncienne> Entete;
    std::vector<TypeSignatureIdentiteAncienne> Signatures;
};

using TMigrationIdentiteAncienne = void (*)(TBaseXi* ABaseXi, const TypeContenuIdentiteAncien& AContenu,
                                           ComPtr<IResultat>& AResultat);
// Nil unregisters it.
void RecenserMigrationIdentiteAncienne(TMigrationIdentiteAncienne AMigration);

// The content gathered for the base being read, kept until the end of its read (nil when the
// base has no converters, that is when it is of the running version: nothing to migrate).
TypeContenuIdentiteAncien* ContenuIdentiteAncien(TNetBase* ANetBase, TBaseXi* ABaseXi);
