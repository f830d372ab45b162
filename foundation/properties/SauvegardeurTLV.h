#pragma once
// The compact store of property trees: tag, length, value. A block is the six bytes "TLVtlv",
// a signed 32-bit count, then per entry its name (32-bit byte count, UTF-8 bytes), a one-byte
// tag (the kind's ordinal) and, except for a sub-tree, a 32-bit value length and the value:
//
//   Integer/Cardinal 4 bytes, Int64 8, Extended 10 (80-bit real), String n UTF-8 bytes,
//   Boolean 1, Proprietes a nested block (no length), Set 32, Blob n, TDateTime 8 (double)
//
// Everything is little-endian. Reading skips a value of a known kind whose length is not its
// kind's size, and skips and counts one of an unknown kind. The blocks come from files of old
// bases, so every length and count is checked against the bytes left, and nesting is bounded:
// nested blocks and the levels of dotted names together go no deeper than a tree may
// (TProprietes::ProfondeurMax), and a tree that goes deeper is not written.

#include "foundation/properties/Sauvegardeur.h"

class TStream;

TLX_DECLARE_EXCEPTION(EExceptionSauvegardeurTLV, EExceptionSauvegardeur)

namespace sauvegardeur_tlv_messages {
inline constexpr const char16_t* RS_NomVide = u"EcrireTLV : écriture d'une propriété de nom vide";
inline constexpr const char16_t* RS_TagInconnu = u"Tag de type %d inconnu dans EcrireTLV";
inline constexpr const char16_t* RS_Header = u"Header \"%s\" non respecté, trouvé $%s";
inline constexpr const char16_t* RS_Nombre = u"Corruption : header indique %d propriétés";
inline constexpr const char16_t* RS_NomProprieteVide = u"Corruption : nom de propriété vide";
inline constexpr const char16_t* RS_TailleVide = u"Corruption : taille de propriété vide";
inline constexpr const char16_t* RS_AuDelaDuFlux = u"Corruption : %d octets annoncés, %d restent dans le flux";
inline constexpr const char16_t* RS_Imbrication = u"Corruption : plus de %d niveaux de propriétés imbriquées";
inline constexpr const char16_t* RS_EcritureTropProfonde = u"EcrireTLV : plus de %d niveaux de propriétés imbriquées";
} // namespace sauvegardeur_tlv_messages

class TSauvegardeurTLV : public TSauvegardeur {
    TLX_CLASS(TSauvegardeurTLV, TSauvegardeur)
public:
    // Nested blocks (and dotted names) deeper than this are refused: a crafted file cannot
    // exhaust the stack, and what is written reads back.
    static constexpr int32_t ProfondeurMax = TProprietes::ProfondeurMax;

    // A store over the stream, which it does not own.
    explicit TSauvegardeurTLV(TStream* AStream) : FSTream(AStream) {}

    // Empties the tree and reads one block at the stream's position; answers the count of
    // entries of unknown kinds skipped, nested blocks included.
    int32_t Lire(TProprietes& AProps) override;
    void Ecrire(const TProprietes& AProps) override;
    void Rewind() override;

    static int32_t LireTLV(TProprietes& AProps, TStream& AStream);
    static void EcrireTLV(const TProprietes& AProps, TStream& AStream);
    static int32_t MettreAJourTLV(TProprietes& APropsRef, TStream& AStream, TProprietes* APropsInconnues);

private:
    TStream* FSTream;
};
