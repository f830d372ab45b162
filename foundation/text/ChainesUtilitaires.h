#pragma once
// Small helpers on UTF-16 strings: trimming, cutting at a separator, splitting and joining.
//
// Positions are 1-based; "blank" is the space or the horizontal tab. Functions taking a
// `String&` change it in place; those whose only product is a new string return it.

#include "foundation/rtl/String.h"

#include <cstdint>

inline constexpr const char16_t* RS_TableauChainesMalForme = u"Chaîne de caractères tronquée";

// Trimming and filtering. Each SupprimerBlancs* answers how many characters it removed.
int32_t SupprimerBlancsDebut(String& S);
int32_t SupprimerBlancsFin(String& S);
int32_t SupprimerBlancs(String& S);
// Removes every occurrence of each character of ACaracteres.
void SupprimerCaracteres(String& S, StringView ACaracteres);
// Keeps only the digits "0" to "9", in order.
void GarderChiffres(String& S);

// S followed by spaces up to ALargeur characters; a longer text is returned unchanged.
String CompleterADroite(StringView S, int32_t ALargeur);
// Appends ASeparateur only when S is not empty, then APartie.
void AjouterAvecSeparateur(String& S, StringView APartie, StringView ASeparateur);
// The same with "\r\n" as separator.
void AjouterLigne(String& S, StringView ALigne);

// Consumes ASource field by field: APartie receives what precedes the first separator and
// ASource keeps what follows it; without a separator APartie takes the whole source, which
// becomes empty. APartie is empty when ASource already was.
void ExtraireJusquA(String& ASource, StringView ASeparateur, String& APartie);
void ExtraireJusquACaractere(String& ASource, char16_t ASeparateur, String& APartie);

bool EstChiffre(char16_t C);
bool CaractereDansChaine(char16_t C, StringView S);
// Some character has a code of 128 or more.
bool ContientNonAscii(StringView S);

// Splits T at each occurrence of S into at most AMaximum fields (negative: no limit; 0: none);
// the last field of a limited split holds the rest of T, separators included. An empty T
// gives one empty field, and a T ending with S a last empty field.
TStringDynArray Decouper(StringView T, StringView S, int32_t AMaximum);
// Appends the non-empty tokens of T to AListe; a non-empty T made only of separators adds
// one empty string.
void DecouperEnListe(StringView T, char16_t ASeparateur, TStringDynArray& AListe);

// Each value, with its separator and escape characters escaped, followed by the separator.
String JoindreAvecEchappement(const TStringDynArray& AValeurs, char16_t ASeparateur, char16_t AEchappement);
// The inverse: gives back exactly the values JoindreAvecEchappement joined. A text whose last
// field has no separator, or that ends with a lone escape, raises Exception
// (RS_TableauChainesMalForme).
TStringDynArray SeparerAvecEchappement(StringView T, char16_t ASeparateur, char16_t AEchappement);
