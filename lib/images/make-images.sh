#!/usr/bin/env bash
# Draws the program's pictures: each picture is written here as SVG and turned
# into the PNG file the program loads (ImageMagick's "convert"). Run it after
# changing a drawing: lib/images/make-images.sh
set -euo pipefail
cd "$(dirname "$0")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# picture NAME: reads the SVG from standard input and writes NAME.png.
picture() {
    cat >"$work/picture.svg"
    mkdir -p "$(dirname "$1")"
    convert -background none "$work/picture.svg" -strip "PNG32:$1.png"
}

BLUE='#1f5f99'; LIGHT='#dbe9f6'; GREEN='#2f8f46'; RED='#c53030'; ORANGE='#d9822b'; GRAY='#4a5568'; GOLD='#d4a017'

picture marvane-logo <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="330" height="110">
  <rect x="6" y="14" width="82" height="82" rx="14" fill="$BLUE"/>
  <path d="M22 58 L47 34 L72 58" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M29 55 L29 80 L65 80 L65 55" fill="none" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>
  <rect x="41" y="63" width="12" height="17" fill="#ffffff"/>
  <text x="102" y="66" font-family="DejaVu Sans" font-weight="bold" font-size="44" fill="$BLUE">Marvane</text>
  <text x="104" y="90" font-family="DejaVu Sans" font-size="14" fill="$GRAY">Books for rental housing</text>
</svg>
SVG

picture school-logo <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="96" height="110">
  <path d="M8 8 L88 8 L88 58 Q88 92 48 104 Q8 92 8 58 Z" fill="$GREEN" stroke="$GOLD" stroke-width="4"/>
  <path d="M24 40 L48 30 L72 40 L48 50 Z" fill="#ffffff"/>
  <path d="M32 45 L32 58 Q48 66 64 58 L64 45" fill="none" stroke="#ffffff" stroke-width="4"/>
  <text x="48" y="86" font-family="DejaVu Sans" font-weight="bold" font-size="18" text-anchor="middle" fill="#ffffff">VIZ</text>
</svg>
SVG

picture hestrum-logo <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="190" height="40">
  <path d="M20 4 L35 12 L35 28 L20 36 L5 28 L5 12 Z" fill="$GRAY"/>
  <path d="M14 12 L14 28 M26 12 L26 28 M14 20 L26 20" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round"/>
  <text x="44" y="27" font-family="DejaVu Sans" font-size="18" fill="$GRAY">Hestrum Digital</text>
</svg>
SVG

picture marvane-icon <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <rect x="2" y="2" width="60" height="60" rx="12" fill="$BLUE"/>
  <path d="M12 33 L32 15 L52 33" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M18 31 L18 50 L46 50 L46 31" fill="none" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>
  <rect x="28" y="37" width="8" height="13" fill="#ffffff"/>
</svg>
SVG

# Tool bar images, 48 x 48, shown at 24 x 24.
person() { # a person in the colour $1
    echo "<circle cx=\"20\" cy=\"15\" r=\"9\" fill=\"$1\"/><path d=\"M4 44 Q4 27 20 27 Q36 27 36 44 Z\" fill=\"$1\"/>"
}

picture toolbar/new <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">$(person $BLUE)
  <circle cx="36" cy="34" r="11" fill="$GREEN"/><path d="M36 27 L36 41 M29 34 L43 34" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>
</svg>
SVG

picture toolbar/edit <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">$(person $BLUE)
  <path d="M28 44 L30 36 L42 24 L47 29 L35 41 Z" fill="$ORANGE" stroke="#7a4510" stroke-width="1.5" stroke-linejoin="round"/>
</svg>
SVG

picture toolbar/delete <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">$(person $BLUE)
  <circle cx="36" cy="34" r="11" fill="$RED"/><path d="M31 29 L41 39 M41 29 L31 39" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>
</svg>
SVG

picture toolbar/landlord <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">$(person $GRAY)
  <circle cx="34" cy="30" r="7" fill="none" stroke="$GOLD" stroke-width="4"/>
  <path d="M38 35 L46 44 M42 40 L39 43" stroke="$GOLD" stroke-width="4" stroke-linecap="round"/>
</svg>
SVG

picture toolbar/rentals <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <path d="M4 24 L24 6 L44 24" fill="none" stroke="$RED" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
  <rect x="10" y="22" width="28" height="22" fill="$LIGHT" stroke="$BLUE" stroke-width="3"/>
  <rect x="20" y="30" width="8" height="14" fill="$BLUE"/>
</svg>
SVG

picture toolbar/expenses <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <path d="M8 4 L40 4 L40 44 L34 40 L28 44 L22 40 L16 44 L8 40 Z" fill="#ffffff" stroke="$GRAY" stroke-width="3" stroke-linejoin="round"/>
  <path d="M14 14 L34 14 M14 22 L34 22 M14 30 L26 30" stroke="$GRAY" stroke-width="3" stroke-linecap="round"/>
  <circle cx="36" cy="34" r="10" fill="$GOLD"/><text x="36" y="40" font-family="DejaVu Sans" font-weight="bold" font-size="15" text-anchor="middle" fill="#ffffff">\$</text>
</svg>
SVG

picture toolbar/batch <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <rect x="14" y="4" width="28" height="32" rx="2" fill="$LIGHT" stroke="$BLUE" stroke-width="2.5"/>
  <rect x="9" y="9" width="28" height="32" rx="2" fill="$LIGHT" stroke="$BLUE" stroke-width="2.5"/>
  <rect x="4" y="14" width="28" height="32" rx="2" fill="#ffffff" stroke="$BLUE" stroke-width="2.5"/>
  <path d="M9 24 L27 24 M9 31 L27 31 M9 38 L21 38" stroke="$BLUE" stroke-width="2.5" stroke-linecap="round"/>
</svg>
SVG

picture toolbar/rent-due <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <rect x="4" y="8" width="40" height="36" rx="4" fill="#ffffff" stroke="$BLUE" stroke-width="3"/>
  <rect x="4" y="8" width="40" height="10" rx="4" fill="$BLUE"/>
  <path d="M14 4 L14 12 M34 4 L34 12" stroke="$GRAY" stroke-width="4" stroke-linecap="round"/>
  <text x="24" y="40" font-family="DejaVu Sans" font-weight="bold" font-size="20" text-anchor="middle" fill="$GREEN">\$</text>
</svg>
SVG

picture toolbar/status <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <rect x="8" y="6" width="32" height="40" rx="3" fill="#ffffff" stroke="$GRAY" stroke-width="3"/>
  <rect x="17" y="2" width="14" height="8" rx="2" fill="$GRAY"/>
  <path d="M14 27 L21 34 L34 18" fill="none" stroke="$GREEN" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
SVG

picture toolbar/cash-flows <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <path d="M6 16 L30 16 M22 8 L30 16 L22 24" fill="none" stroke="$GREEN" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M42 32 L18 32 M26 24 L18 32 L26 40" fill="none" stroke="$RED" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
  <circle cx="39" cy="13" r="8" fill="$GOLD"/><text x="39" y="18" font-family="DejaVu Sans" font-weight="bold" font-size="12" text-anchor="middle" fill="#ffffff">\$</text>
</svg>
SVG

picture toolbar/income <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <path d="M4 44 L44 44" stroke="$GRAY" stroke-width="3" stroke-linecap="round"/>
  <rect x="8" y="28" width="8" height="14" fill="$BLUE"/>
  <rect x="20" y="18" width="8" height="24" fill="$BLUE"/>
  <rect x="32" y="8" width="8" height="34" fill="$GREEN"/>
</svg>
SVG

picture toolbar/occupancy <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <path d="M4 10 L4 42 M44 30 L44 42 M4 34 L44 34" stroke="$GRAY" stroke-width="4" stroke-linecap="round"/>
  <rect x="6" y="26" width="38" height="8" rx="2" fill="$LIGHT" stroke="$BLUE" stroke-width="2"/>
  <circle cx="13" cy="20" r="5" fill="$BLUE"/>
  <path d="M20 26 L20 20 Q20 16 26 16 L40 16 Q44 16 44 22 L44 26" fill="$BLUE"/>
</svg>
SVG

picture toolbar/vacancy <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <rect x="10" y="4" width="28" height="40" fill="$LIGHT" stroke="$GRAY" stroke-width="3"/>
  <path d="M10 4 L30 10 L30 44 L10 44 Z" fill="$BLUE"/>
  <circle cx="25" cy="27" r="2.5" fill="#ffffff"/>
  <path d="M4 44 L44 44" stroke="$GRAY" stroke-width="3" stroke-linecap="round"/>
</svg>
SVG

picture toolbar/for-sale <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <path d="M4 8 Q4 4 8 4 L24 4 L44 24 L24 44 L4 24 Z" fill="$ORANGE" stroke="#7a4510" stroke-width="2" stroke-linejoin="round"/>
  <circle cx="13" cy="13" r="4" fill="#ffffff"/>
  <text x="25" y="31" font-family="DejaVu Sans" font-weight="bold" font-size="16" text-anchor="middle" fill="#ffffff">\$</text>
</svg>
SVG

picture toolbar/hoa <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <path d="M2 26 L13 16 L24 26" fill="none" stroke="$RED" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
  <rect x="5" y="25" width="16" height="18" fill="$LIGHT" stroke="$BLUE" stroke-width="2.5"/>
  <path d="M24 22 L35 12 L46 22" fill="none" stroke="$RED" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
  <rect x="27" y="21" width="16" height="22" fill="$LIGHT" stroke="$BLUE" stroke-width="2.5"/>
  <rect x="32" y="32" width="6" height="11" fill="$BLUE"/>
</svg>
SVG
