#pragma once
// The inspectors named in older records: a teacher of an early base held its inspector as a
// name. The teacher table's factory registers one converter under "InspecteurTLXAvantBrivel";
// the early teachers' reader turns each name into an inspector of the base, found by surname
// and first name or made with its two logins.
//
//     convertisseur.ConvertirDepuisNom(u" Durand  Paul ", numero);   // "Durand", "Paul"
//     convertisseur.ConvertirDepuisNom(u"Durand", numero);           // "Durand", ""

#include "data/persistence/DictionnaireConvertisseurs.h"

class TBaseXi;

class TConvertisseurInspecteurPedagogique : public TObject {
    TLX_CLASS(TConvertisseurInspecteurPedagogique, TObject)
public:
    explicit TConvertisseurInspecteurPedagogique(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

    // The name trimmed and cut at its first blank into surname and first name (both trimmed);
    // 0 for an empty surname, else the inspector of those names (ignoring case), made when
    // missing; 0 when it cannot be made.
    void ConvertirDepuisNom(const String& ANomInspecteur, uint32_t& ANumeroInspecteur);

private:
    TBaseXi* FBaseXi;
};

namespace convertisseurs_inspecteur {
inline constexpr const char16_t* SInspecteurTlxAvantBrivel = u"InspecteurTLXAvantBrivel";
} // namespace convertisseurs_inspecteur
