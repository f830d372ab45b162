#pragma once
// The raw parameter record of a base of the timetabling product before 16, built item by item
// (storage/FichierParametresAnciens.h draws it): shared by its tests and its fuzz target's seeds.

#include "data/persistence/tests/OctetsEssai.h"
#include "foundation/properties/Proprietes.h"
#include "foundation/properties/SauvegardeurTLV.h"

namespace essai_anciens {

using OctetsAnciens = net_essai::Octets;
constexpr uint32_t cCanaryAnciens = 0xFFEFCDAB;

// The older cipher of "mdp" (28 bytes).
inline OctetsAnciens& MotDePasseMdp(OctetsAnciens& AOctets) {
    for (uint32_t mot : {0x11223344u, 0xE0740C4Cu, 0xD2EC61D4u, 0xFE43E313u, 0xF02AB9F1u, 0xD3F84775u, 0xD42D80B9u})
        AOctets.U32(mot);
    return AOctets;
}

// A consultation mode's features as they lay in memory: 9 flags, 2 Cardinals at 12 and 16,
// 5 flags from 20.
inline OctetsAnciens& FonctionnalitesAnciennes(OctetsAnciens& AOctets, uint32_t AAvant, bool ABilan) {
    AOctets.U8(1).Zeros(7).U8(1).Zeros(3).U32(AAvant).U32(2).U8(1).Zeros(3).U8(ABilan).Zeros(3);
    return AOctets;
}

// The raw record of a base of version 15, item by item, with the bytes of a resources block.
inline TBytes EnregistrementAvant16Essai(const TBytes& ARessources) {
    OctetsAnciens o;
    o.F64(40000.5).F64(41000.25);                                                        // 2
    MotDePasseMdp(o);                                                                     // 3
    FonctionnalitesAnciennes(o, 4, true);                                                 // 4
    MotDePasseMdp(o);                                                                     // 5
    FonctionnalitesAnciennes(o, 6, false);                                                // 6
    o.Zeros(1 + 28 + 1);                                                                  // 7 to 9
    o.U32(7).U32(2).F64(1.0 / 48).U32(5).U32(1).U32(40);                                 // 10
    o.F64(46000.6).F64(46300.3);                                                          // 11
    o.U8(1).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0);                                          // 12
    o.U8(0).U8(0).U8(1).Zeros(5).U8(0).U8(1).Zeros(6);
    o.Zeros(5900).U8(0).U8(1).Zeros(5).U32(0);
    o.U8(1).Zeros(3).U8(1).Zeros(3).U32(4).U8(0).Zeros(3).U32(6).U8(1).Zeros(3).U32(7).U32(0).U32(2).U32(3); // 13
    o.Chaine("0750001A");                                                                // 14
    o.U64(0x6).U64(0x2).U64(0x4).Zeros(16).U8(1);                                         // 15
    o.Zeros(44 + 108).U8(1).U8(0).U8(1).Zeros(16).Zeros(3);                              // 16
    o.U32(0x800 | 0x4000);                                                                // 17
    o.Zeros(8).U8(2).U8(54).U8(1).U8(3).U8(0xFE).U8(5).Zeros(208 - 14 - 4).U32(9);        // 18
    o.U8(1).U8(0);                                                                        // 19
    o.U8(1).U32(12).U8(1).U8(3);                                                          // 20
    o.Zeros(26).F64(0);                                                                   // 21, 22
    o.F64(0.75);                                                                          // 23
    o.U8(1).U8(0);                                                                        // 24
    o.Chaine("Semaine A").Chaine("Semaine B");                                           // 25
    for (int position = 0; position < 2; ++position)                                     // 26
        for (int place = 0; place < 15; ++place)
            o.F64(0.3 + place / 96.0 + position / 192.0).U32(place % 2).U32(position);
    for (int sequence = 1; sequence <= 7; ++sequence)                                    // 27
        o.U8(2).U8('M').U8(uint8_t('0' + sequence)).Zeros(3);
    for (int i = 0; i < 2; ++i)                                                          // 28
        o.U8(i).I32(6).Chaine(i ? "/srv/sauvegardes" : "").I32(3).F64(45000).U32(cCanaryAnciens);
    for (int i = 0; i < 2; ++i) o.U8(1).U8(1).U32(780).Chaine("").U32(15).U32(cCanaryAnciens);
    o.Chaine("config");                                                                  // 29
    o.U8(1).U32(10).U32(20).U8(1).U8(0).U8(1).U8(0);                                      // 30
    for (int i = 0; i < 5; ++i) o.Chaine("ligne");
    o.Zeros(5).Chaine("Arial").Chaine("Arial").Zeros(10 + 10 + 20 + 1).U32(3).U8(0xFF).U8(0xD8).U8(0xFF);
    o.U8(1).Zeros(16);                                                                    // 31, 32
    for (int i = 0; i < 2; ++i)                                                          // 33
        o.U8(1).U8(0x5).U8(0).U8(1).U32(600).U8(1).Zeros(7).F64(1).U32(cCanaryAnciens);
    o.Zeros(8).Chaine("index.html");                                                     // 34, 35
    o.I32(180);                                                                           // 36
    o.I32(1).F64(46010).I32(0);                                                           // 37
    o.Bloc(ARessources);                                                                  // 38
    o.F64(0.25);                                                                          // 39
    TProprietes proprietes;                                                               // 40
    proprietes.Ajouter(u"Impression.DeclencherAlerteImpression", true);
    proprietes.Ajouter(u"Impression.LimiteAlerteImpression", 30);
    TMemoryStream tlv;
    TSauvegardeurTLV::EcrireTLV(proprietes, tlv);
    o.Bloc(net_essai::Contenu(tlv));
    o.Zeros(9).U8(1);                                                                     // 41, 42
    o.U32(2).U8(0xAA).U8(0xBB);                                                           // 43
    return o;
}

} // namespace essai_anciens
