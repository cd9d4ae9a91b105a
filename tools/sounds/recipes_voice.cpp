// The pet's voice: short words and sounds spoken by espeak-ng, then lifted to a small cat's pitch.
// A yawn or a fall also slides its pitch down over the clip.
#include "tools/sounds/recipes.hpp"

namespace soundgen {
namespace {
// Fills a voice recipe from text and leaves synth unset, since the sound comes from speech and not
// from a function here. The numbers are positional: an entry that changes speed or espeakPitch
// must also give the glide, which is why many pass 0 there. For example, "hi!" with only 1.9 ends
// up with pitch 1.9, glideTo 0, speed 150 and espeakPitch 70.
Recipe say(std::string name, std::string text, double pitch = 1.8, double glideTo = 0, double speed = 150,
           int espeakPitch = 70) {
  Recipe r;
  r.path = "voice/" + std::move(name);
  r.kind = Kind::Voice;
  r.text = std::move(text);
  // Two separate pitch values: this one belongs to the lift after speaking, while espeakPitch
  // below is for the speech engine itself.
  r.pitch = pitch;
  r.glideTo = glideTo;
  r.speed = speed;
  r.espeakPitch = espeakPitch;
  return r;
}
}  // namespace

// Built once on the first call and shared by reference afterwards. In each entry the numbers after
// the text are pitch, glideTo, speed and espeakPitch, so "haaaaaa!" has pitch 1.8, glide 0.85,
// speed 100 and engine pitch 85. Long, drawn-out sounds use low speeds, such as 80 for the yawn,
// and quick giggles go up to 210.
const std::vector<Recipe>& VoiceRecipes() {
  static const std::vector<Recipe> r = {
      say("assetsKape_Hm", "hmmmm?", 1.7, 0, 110),
      say("assetsKupi_Haaaa", "haaaaaa!", 1.8, 0.85, 100, 85),
      say("catGladan_Gladan2", "hungry, hungry!", 1.8, 0, 170),
      say("catGladan_Hi", "hi!", 1.9),
      say("catGladan_Gladan", "I am so hungry", 1.7, 0.9, 130, 60),
      say("catGladan_PokazujePrstom", "that one! there!", 1.8, 0, 160, 80),
      say("catGlava_UhKrace", "uh", 1.8, 0, 200),
      say("catGlava2_UdaracOu", "ow!", 1.9, 0.8, 160, 90),
      say("catGlava3_Oh", "oh!", 1.8, 0, 150, 80),
      say("catiddle1_Hi", "hiii!", 1.9, 0, 140, 85),
      say("catiddle1_kiss", "mwah!", 1.9, 0, 160, 80),
      say("catiddle1_kiss2", "mwah, mwah!", 1.9, 0, 180, 85),
      say("catiddlePrazno_uff", "uff", 1.7, 0.85, 120, 50),
      say("catMazenjeIddle_DokSeKupa", "mmm, hee hee", 1.8, 0, 140, 75),
      say("catNeceJede_udaracUh", "uh! no!", 1.8, 0, 170, 60),
      say("catNogaD_NogaD", "hee hee hee", 2.0, 0, 200, 90),
      say("catNogaD2_nogaD2", "ha ha, stop it!", 1.9, 0, 190, 85),
      say("catNogaL_NogaL", "hi hi hi", 2.0, 0, 210, 95),
      say("catNogaL2_nogaL2", "ho ho, tickles!", 1.9, 0, 180, 80),
      say("catPada_Auhhh", "aaauuuhhh", 1.9, 0.6, 110, 90),
      say("catPada_Uh", "uh!", 1.8, 0.85, 170, 60),
      say("catPada2_ZacudjenoHo", "ho?", 1.8, 1.25, 130, 60),
      say("catPrinosiHranu_JedePocetno", "yummy, yummy!", 1.9, 0, 170, 85),
      say("catJede_Zvakanje", "nom nom nom nom", 1.8, 0, 200, 60),
      say("catRep_Aauu", "aauuu!", 1.9, 0.75, 130, 90),
      say("catRep_udaracUh", "uh!", 1.9, 0.8, 180, 75),
      say("catSpavaIddle_uh", "uhh", 1.6, 0.9, 110, 40),
      say("catSpavaIddle_zevanje2", "haaaa aaah mmm", 1.7, 0.6, 80, 70),
      say("catStomak_UffStomak", "uff, my tummy", 1.8, 0.9, 140, 60),
      say("catUstaje_Hopa", "hop pa!", 1.9, 1.1, 170, 80),
      say("catUstaje2_Haha", "ha ha ha!", 1.9, 0, 180, 85),
      say("catWcIddle_MuciJestomak", "ooh, my tummy hurts", 1.7, 0.85, 130, 50),
      say("catWcIddle_Hi", "hi there!", 1.9, 0, 160, 80),
      say("catKupanjac_BrrTreseSe", "brrrrrrr!", 1.8, 0, 120, 70),
      say("spBudjenje_ZevanjeKratko", "haaaa mmm", 1.7, 0.65, 90, 75),
  };
  return r;
}

}  // namespace soundgen
